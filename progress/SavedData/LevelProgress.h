#pragma once

#include <cstdint>

namespace Assets::Scripts::SavedData {

// How far a level has been played. A level counts as completed from OneStar up.
enum class LevelProgress : int32_t {
    Locked = 0,
    ZeroStars = 1,
    OneStar = 2,
    TwoStar = 3,
    ThreeStar = 4,
};

constexpr bool IsValid(LevelProgress progress) {
    return static_cast<int32_t>(progress) >= 0 && static_cast<int32_t>(progress) <= 4;
}

}  // namespace Assets::Scripts::SavedData
