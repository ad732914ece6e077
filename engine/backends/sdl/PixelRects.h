#pragma once

// For the back end's sources only: SDL's rectangles and ours.
#include <SDL.h>

#include "engine/backends/sdl/PixelRect.h"

namespace engine::sdl {

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

inline PixelRect FromSdl(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace engine::sdl
