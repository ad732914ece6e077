#include "engine/backends/sdl/LayerCache.h"

#include <SDL.h>

#include <cmath>

namespace engine::sdl {

LayerCache::~LayerCache() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

bool LayerCache::Serves(const LayerSignature& signature, const Rect& view) const {
    return valid_ && signature == signature_ && Covers(view);
}

bool LayerCache::ServesScaled(const LayerSignature& signature, const Rect& view) const {
    LayerSignature atOurZoom = signature;
    atOurZoom.pixelsPerUnit = signature_.pixelsPerUnit;
    return valid_ && atOurZoom == signature_ && Covers(view);
}

bool LayerCache::Covers(const Rect& view) const {
    return view.x >= world_.x && view.y >= world_.y && view.XMax() <= world_.XMax() &&
           view.YMax() <= world_.YMax();
}

Rect LayerCache::AreaAround(const LayerSignature& signature, const Rect& view, int margin) {
    const float marginWorld = static_cast<float>(margin) / signature.pixelsPerUnit;
    const int width = signature.viewportWidth + 2 * margin;
    const int height = signature.viewportHeight + 2 * margin;
    return {view.x - marginWorld, view.y - marginWorld, width / signature.pixelsPerUnit,
            height / signature.pixelsPerUnit};
}

SDL_Texture* LayerCache::Begin(SDL_Renderer* renderer, const LayerSignature& signature,
                               const Rect& view, int margin, uint32_t format) {
    valid_ = false;
    partial_ = false;
    const int width = signature.viewportWidth + 2 * margin;
    const int height = signature.viewportHeight + 2 * margin;
    if (texture_ == nullptr || width != width_ || height != height_ || format != format_) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        width_ = width;
        height_ = height;
        format_ = format;
        if (texture_ == nullptr) {
            return nullptr;
        }
    }
    world_ = AreaAround(signature, view, margin);
    signature_ = signature;
    valid_ = true;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return texture_;
}

void LayerCache::Blit(SDL_Renderer* renderer, const Rect& view, int viewportX,
                      int viewportY) const {
    const float ppu = signature_.pixelsPerUnit;
    const SDL_Rect from{static_cast<int>(std::lround((view.x - world_.x) * ppu)),
                        static_cast<int>(std::lround((world_.YMax() - view.YMax()) * ppu)),
                        signature_.viewportWidth, signature_.viewportHeight};
    const SDL_Rect to{viewportX, viewportY, signature_.viewportWidth, signature_.viewportHeight};
    SDL_RenderCopy(renderer, texture_, &from, &to);
}

void LayerCache::BlitScaled(SDL_Renderer* renderer, const Rect& view,
                            const SDL_Rect& viewport) const {
    const float ppu = signature_.pixelsPerUnit;
    const SDL_FRect from{(view.x - world_.x) * ppu, (world_.YMax() - view.YMax()) * ppu,
                         view.width * ppu, view.height * ppu};
    const SDL_Rect source{
        static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
        static_cast<int>(std::lround(from.w)), static_cast<int>(std::lround(from.h))};
    SDL_RenderCopy(renderer, texture_, &source, &viewport);
}

}  // namespace engine::sdl
