/*
 * Makes a picture by painting into a fresh render target and passes its ownership to the caller as
 * a raw pointer.
 */
#include "engine/backends/sdl/DerivedPictures.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"

namespace engine::sdl {

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* MakeDerivedPicture(SDL_Renderer* renderer, SDL_Texture* source, int width, int height,
                                const std::function<void(const RenderTargetScope&)>& paint) {
    Uint32 format = 0;
    if (width <= 0 || height <= 0 ||
        SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    // Owned from here on, so the early returns below destroy it.
    OwnedTexture made(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!made) {
        return nullptr;
    }
    {
        // The inner block ends the scope, and with it the drawing into the picture, before the
        // picture is released.
        const RenderTargetScope scope(renderer, made.get());
        if (!scope.Active()) {
            return nullptr;
        }
        paint(scope);
    }
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    return made.release();
}

}  // namespace engine::sdl
