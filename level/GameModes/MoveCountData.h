#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Assets::Scripts::GameModes {

// The star counts of a move-count level; the one-star count is also the move limit.
class MoveCountData : public engine::Component {
public:
    // Set per level.
    int32_t ThreeStarCount = 30;
    int32_t TwoStarCount = 40;
    int32_t OneStarCount = 50;
};

}  // namespace Assets::Scripts::GameModes
