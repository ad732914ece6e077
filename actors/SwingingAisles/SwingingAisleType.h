#pragma once

#include <cstdint>

namespace Assets::Scripts::SwingingAisles {

// The two mirror-image aisle ends: hinged at the cell's far corner (above)
// or at its near corner (below).
enum class SwingingAisleType : int32_t { SwingAbove = 0, SwingBelow = 1 };

// The side an aisle has swung to last.
enum class SwingDirection : int32_t { Left = 0, Right = 1 };

}  // namespace Assets::Scripts::SwingingAisles
