/*
 * Rounds the edges of an engine rectangle, not its size.
 */
#include "engine/backends/sdl/ScreenMapping.h"

#include <SDL.h>

namespace engine::sdl {

SDL_Rect ScreenMapping::ToSdl(const Rect& rect) const {
    const int left = static_cast<int>(std::lround(rect.x));
    const int right = static_cast<int>(std::lround(rect.x + rect.width));
    // On a screen 100 high, y 10 with height 20 gives top 70, bottom 90.
    const int top = static_cast<int>(std::lround(SdlY(rect.y + rect.height)));
    const int bottom = static_cast<int>(std::lround(SdlY(rect.y)));
    return SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace engine::sdl
