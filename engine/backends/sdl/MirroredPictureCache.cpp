#include "engine/backends/sdl/MirroredPictureCache.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

// As long as the rasters themselves stay unused before they are freed.
constexpr int64_t kIdleFramesBeforeFree = 30;

}  // namespace

void MirroredPictureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* MirroredPictureCache::Find(const std::string& path, const Raster& raster, bool flipX,
                                        bool flipY) {
    Key key{path, raster.texture, raster.width, raster.height, flipX, flipY};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        SDL_Texture* made = Make(raster, flipX, flipY);
        if (made == nullptr) {
            return nullptr;
        }
        found = entries_.emplace(std::move(key), Entry{}).first;
        found->second.texture.reset(made);
    }
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

// Mirroring only moves pixels: the copy holds the raster's own, transparency
// included.
SDL_Texture* MirroredPictureCache::Make(const Raster& raster, bool flipX, bool flipY) const {
    Uint32 format = 0;
    if (SDL_QueryTexture(raster.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, raster.width, raster.height);
    if (made == nullptr) {
        return nullptr;
    }
    {
        const RenderTargetScope scope(renderer_, made);
        if (!scope.Active()) {
            SDL_DestroyTexture(made);
            return nullptr;
        }
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        scope.Copy(raster.texture, nullptr, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

void MirroredPictureCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > kIdleFramesBeforeFree;
    });
}

}  // namespace engine::sdl
