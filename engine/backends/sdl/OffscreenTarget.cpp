/*
 * Pairs a 32-bit surface with a software renderer that draws into it, and owns both. The
 * constructor either completes both or throws SdlError.
 */
#include "engine/backends/sdl/OffscreenTarget.h"

#include <SDL.h>

#include "engine/backends/sdl/SdlRuntime.h"

namespace engine::sdl {

OffscreenTarget::OffscreenTarget(int width, int height)
    : OffscreenTarget(width, height, SDL_PIXELFORMAT_ARGB8888) {}

OffscreenTarget::OffscreenTarget(int width, int height, uint32_t pixelFormat)
    : size_{width, height} {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat);
    if (surface_ == nullptr) {
        throw SdlError(std::string("No offscreen picture: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        // The message is copied before the surface is freed, since later SDL calls may replace it.
        // A throwing constructor runs no destructor, so the surface must be freed here.
        const std::string error = SDL_GetError();
        SDL_FreeSurface(surface_);
        throw SdlError("No software renderer: " + error);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

uint32_t OffscreenTarget::PixelFormat() const {
    return surface_->format->format;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace engine::sdl
