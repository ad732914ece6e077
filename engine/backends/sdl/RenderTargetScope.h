#pragma once

#include <SDL.h>

namespace engine::sdl {

// Paints into `texture` (cleared to transparent) for the scope's life, with
// no clip and without blending, then puts the renderer's target, clip and blending back: for
// pictures made once, mid-frame, out of other pictures.
class RenderTargetScope {
public:
    RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* texture);
    ~RenderTargetScope();
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

    // Whether the texture is the target now.
    bool Active() const { return active_; }
    // Copies `source`'s pixels without blending, mirrored and tinted as
    // asked (a tint multiplies every channel, transparency too); the source
    // keeps its own blend mode and tint.
    void Copy(SDL_Texture* source, const SDL_Rect* from, const SDL_Rect* to,
              SDL_RendererFlip flip = SDL_FLIP_NONE, SDL_Color tint = {255, 255, 255, 255}) const;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* target_;
    bool clipped_;
    SDL_Rect clip_{};
    bool active_ = false;
};

}  // namespace engine::sdl
