#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace engine::sdl {

// What an SVG picture's text tells without rendering it.

// True when the SVG text draws nothing but rectangles, or nothing at all
// (gradients, groups and definitions aside): only such a picture is worth
// rendering on opening to find whether each of its rows is one colour. A
// picture of other shapes may still be one (a path around a rectangle); it
// is rasterised as any other.
bool DrawsOnlyRectangles(std::string_view svg);

// The picture's own size in pixels when its root element declares it in
// whole pixels (width="64" or "64px", and a height alike); otherwise
// nothing, and only rendering it tells.
std::optional<std::pair<int, int>> DeclaredSize(std::string_view svg);

}  // namespace engine::sdl
