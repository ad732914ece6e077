#include "engine/backends/sdl/SlicedPictureCache.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

// A button that stays off screen this long is put together again when it returns.
constexpr int64_t kIdleFramesBeforeFree = 120;

}  // namespace

void SlicedPictureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* SlicedPictureCache::Find(const std::string& path, const Raster& raster,
                                      const SliceLayout& layout, int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    Key key{path, raster.texture, width, height, layout};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        SDL_Texture* made = Make(raster, layout, width, height);
        if (made == nullptr) {
            return nullptr;
        }
        found = entries_.emplace(std::move(key), Entry{}).first;
        found->second.texture.reset(made);
    }
    found->second.lastUsed = frame_;
    return found->second.texture.get();
}

// The pieces are copied, not blended, into a transparent picture: it holds
// exactly the pixels they would bring, transparency included, and blending
// it once gives what blending each of them gives (they do not overlap).
SDL_Texture* SlicedPictureCache::Make(const Raster& raster, const SliceLayout& layout, int width,
                                      int height) const {
    Uint32 format = 0;
    if (SDL_QueryTexture(raster.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return nullptr;
    }
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (made == nullptr) {
        return nullptr;
    }
    const RenderTargetScope scope(renderer_, made);
    if (!scope.Active()) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{layout.sourceX[column], layout.sourceY[row],
                                layout.sourceX[column + 1] - layout.sourceX[column],
                                layout.sourceY[row + 1] - layout.sourceY[row]};
            const SDL_Rect to{layout.targetX[column], layout.targetY[row],
                              layout.targetX[column + 1] - layout.targetX[column],
                              layout.targetY[row + 1] - layout.targetY[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
                scope.Copy(raster.texture, &from, &to);
            }
        }
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

void SlicedPictureCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > kIdleFramesBeforeFree;
    });
}

}  // namespace engine::sdl
