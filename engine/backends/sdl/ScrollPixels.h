#pragma once

#include "engine/backends/sdl/PixelRect.h"

struct SDL_Surface;

namespace engine::sdl {

// Moves the pixels of `area` in `surface` by (dx, dy) (SDL's pixels, y
// down), within the area: what moves out of it is lost, what comes in is
// left as it was, to be painted. Rows overlap, so they are moved in the
// order that reads each before it is written. False when nothing could be
// moved (no pixels at hand, or a size of pixel other than four bytes).
bool ScrollPixels(SDL_Surface* surface, const PixelRect& area, int dx, int dy);

}  // namespace engine::sdl
