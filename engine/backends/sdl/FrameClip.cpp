/*
 * Intersects a painter's clip with the frame's region before setting it on the renderer, or passes
 * it through when there is no region.
 */
#include "engine/backends/sdl/FrameClip.h"

#include "engine/backends/sdl/PixelRects.h"

namespace engine::sdl {

bool FrameClip::Apply(SDL_Renderer* renderer, const SDL_Rect* wanted) const {
    if (!region_) {
        SDL_RenderSetClipRect(renderer, wanted);
        return true;
    }
    const SDL_Rect region = ToSdl(*region_);
    // Stays the whole region when `wanted` is null.
    SDL_Rect inside = region;
    if (wanted != nullptr && !SDL_IntersectRect(wanted, &region, &inside)) {
        return false;
    }
    SDL_RenderSetClipRect(renderer, &inside);
    return true;
}

}  // namespace engine::sdl
