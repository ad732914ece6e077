/*
 * Redirects a renderer into a texture for the life of a scope and copies other textures into it
 * unblended. The constructor saves the target and clip before switching, and the destructor puts
 * them back.
 */
#include "engine/backends/sdl/RenderTargetScope.h"

namespace engine::sdl {

RenderTargetScope::RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* texture)
    : renderer_(renderer),
      target_(SDL_GetRenderTarget(renderer)),
      clipped_(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_RenderGetClipRect(renderer, &clip_);
    active_ = SDL_SetRenderTarget(renderer, texture) == 0;
    // On failure nothing is cleared, which would wipe the old target. Copy does not check this, so
    // callers ask Active() first.
    if (!active_) {
        return;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

// A target set back restores nothing of its clip by itself.
RenderTargetScope::~RenderTargetScope() {
    SDL_SetRenderTarget(renderer_, target_);
    // The clip belongs to the current target, so it is set after the switch back. Blending returns
    // to BLEND whatever it was before, and the draw colour stays as the scope left it.
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderTargetScope::Copy(SDL_Texture* source, const SDL_Rect* from, const SDL_Rect* to,
                             SDL_RendererFlip flip, SDL_Color tint) const {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 red = 255;
    Uint8 green = 255;
    Uint8 blue = 255;
    Uint8 alpha = 255;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_GetTextureColorMod(source, &red, &green, &blue);
    SDL_GetTextureAlphaMod(source, &alpha);
    // Blending white at alpha 128 onto the cleared texture would store grey 128, darkened again
    // when drawn later; NONE stores the colour and alpha unchanged.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, source, from, to);
    } else {
        SDL_RenderCopyEx(renderer_, source, from, to, 0.0, nullptr, flip);
    }
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, red, green, blue);
    SDL_SetTextureAlphaMod(source, alpha);
}

}  // namespace engine::sdl
