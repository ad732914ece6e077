#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Assets::Scripts::GameModes {

// The star counts of a move-count level; the one-star count is also the move limit.
class MoveCountData : public engine::Component {
public:
    // A new component's counts; a level map that leaves a count out gets these too.
    static constexpr int32_t kDefaultThreeStarCount = 30;
    static constexpr int32_t kDefaultTwoStarCount = 40;
    static constexpr int32_t kDefaultOneStarCount = 50;

    // Set per level.
    int32_t ThreeStarCount = kDefaultThreeStarCount;
    int32_t TwoStarCount = kDefaultTwoStarCount;
    int32_t OneStarCount = kDefaultOneStarCount;
};

}  // namespace Assets::Scripts::GameModes
