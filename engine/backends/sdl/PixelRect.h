#pragma once

namespace engine::sdl {

// A rectangle of output pixels as SDL measures them (from the upper left, y
// down), for headers that do not see SDL; PixelRects.h converts.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine::sdl
