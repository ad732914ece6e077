#pragma once

#include <cstdint>

namespace Assets::Scripts::Thieves {

// When the thief strikes: on the second collected item, or on a collected-item
// count drawn when the level starts.
enum class ThiefStealType : int32_t {
    Steal2ndCollectedItem = 0,
    StealRandomCollectedItem = 1,
};

}  // namespace Assets::Scripts::Thieves
