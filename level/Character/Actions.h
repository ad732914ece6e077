#pragma once

#include <cstdint>

namespace Assets::Scripts::Character {

// Whether the shopper is shown standing or walking.
enum class Actions : int32_t {
    Stationary = 0,
    Moving = 1,
};

}  // namespace Assets::Scripts::Character
