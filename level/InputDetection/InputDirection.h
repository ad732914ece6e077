#pragma once

#include <cstdint>

namespace Assets::Scripts::InputDetection {

// The four diagonals of the grid: what a swipe or key asks for, and also the
// facing of the shopper, trolleys and other people.
enum class InputDirection : int32_t {
    NE = 0,
    SE = 1,
    SW = 2,
    NW = 3,
};

// The member name ("NE"), which is also the trolley's animation state name.
const char* ToString(InputDirection direction);

// True for the four named values; casts from saved or authored data may hold others.
bool IsValid(InputDirection direction);

}  // namespace Assets::Scripts::InputDetection
