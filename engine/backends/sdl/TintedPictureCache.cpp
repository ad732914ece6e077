#include "engine/backends/sdl/TintedPictureCache.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"

namespace engine::sdl {

namespace {

constexpr int64_t kIdleFramesBeforeFree = 30;

SDL_Color Unpacked(uint32_t tint) {
    return {static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
            static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint)};
}

}  // namespace

void TintedPictureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* TintedPictureCache::Find(SDL_Texture* texture, const std::string& name, int width,
                                      int height, uint32_t tint) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    auto [found, added] = entries_.try_emplace(Key{texture, name, width, height, tint}, Entry{});
    Entry& entry = found->second;
    if (added) {
        entry.firstAsked = frame_;
    }
    entry.lastUsed = frame_;
    if (!entry.texture && entry.firstAsked < frame_) {
        entry.texture.reset(Make(texture, width, height, tint));
    }
    return entry.texture.get();
}

// With no blending, the copy's pixels are the source's multiplied by the
// tint, as blending the tinted source would take them.
SDL_Texture* TintedPictureCache::Make(SDL_Texture* texture, int width, int height,
                                      uint32_t tint) const {
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (made == nullptr) {
        return nullptr;
    }
    {
        const RenderTargetScope scope(renderer_, made);
        if (!scope.Active()) {
            SDL_DestroyTexture(made);
            return nullptr;
        }
        scope.Copy(texture, nullptr, nullptr, SDL_FLIP_NONE, Unpacked(tint));
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

void TintedPictureCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > kIdleFramesBeforeFree;
    });
}

}  // namespace engine::sdl
