#include "engine/backends/sdl/OffscreenTarget.h"

#include <SDL.h>

#include "engine/backends/sdl/SdlRuntime.h"

namespace engine::sdl {

OffscreenTarget::OffscreenTarget(int width, int height) : size_{width, height} {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        throw SdlError(std::string("No offscreen picture: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        const std::string error = SDL_GetError();
        SDL_FreeSurface(surface_);
        throw SdlError("No software renderer: " + error);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

OffscreenTarget::~OffscreenTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace engine::sdl
