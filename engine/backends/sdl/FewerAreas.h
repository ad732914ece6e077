#pragma once

#include <cstddef>
#include <vector>

#include "engine/backends/sdl/PixelRect.h"

namespace engine::sdl {

// At most `most` rectangles that cover all of `areas`: the two whose joint
// rectangle adds the fewest pixels are joined, again and again. A menu's few
// new pictures, far apart, then cost a few small areas painted again instead
// of the one rectangle around them all (often the whole frame).
std::vector<PixelRect> FewerAreas(std::vector<PixelRect> areas, size_t most);

}  // namespace engine::sdl
