#include "engine/backends/sdl/SlicedPictureCache.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

// A button that stays off screen this long is put together again when it returns.
constexpr int64_t kIdleFramesBeforeFree = 120;

void CopyPieces(const RenderTargetScope& scope, SDL_Texture* raster, const SliceLayout& layout) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{layout.sourceX[column], layout.sourceY[row],
                                layout.sourceX[column + 1] - layout.sourceX[column],
                                layout.sourceY[row + 1] - layout.sourceY[row]};
            const SDL_Rect to{layout.targetX[column], layout.targetY[row],
                              layout.targetX[column + 1] - layout.targetX[column],
                              layout.targetY[row + 1] - layout.targetY[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
                scope.Copy(raster, &from, &to);
            }
        }
    }
}

}  // namespace

SlicedPictureCache::SlicedPictureCache(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(kIdleFramesBeforeFree) {}

SDL_Texture* SlicedPictureCache::Find(const std::string& path, const Raster& raster,
                                      const SliceLayout& layout, int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    return pictures_.Find(Key{path, raster.texture, width, height, layout},
                          [&] { return Make(raster, layout, width, height); });
}

SDL_Texture* SlicedPictureCache::Keep(const std::string& path, const Raster& raster,
                                      const SliceLayout& layout, int width, int height) {
    return pictures_.Keep(Key{path, raster.texture, width, height, layout});
}

// The pieces are copied, not blended, into a transparent picture: it holds
// exactly the pixels they would bring, transparency included, and blending
// it once gives what blending each of them gives (they do not overlap).
SDL_Texture* SlicedPictureCache::Make(const Raster& raster, const SliceLayout& layout, int width,
                                      int height) const {
    return MakeDerivedPicture(
        renderer_, raster.texture, width, height,
        [&](const RenderTargetScope& scope) { CopyPieces(scope, raster.texture, layout); });
}

}  // namespace engine::sdl
