#include "engine/backends/sdl/MirroredPictureCache.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine::sdl {

namespace {

// As long as the rasters themselves stay unused before they are freed.
constexpr int64_t kIdleFramesBeforeFree = 30;

}  // namespace

MirroredPictureCache::MirroredPictureCache(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(kIdleFramesBeforeFree) {}

SDL_Texture* MirroredPictureCache::Find(const std::string& path, const Raster& raster, bool flipX,
                                        bool flipY) {
    return pictures_.Find(Key{path, raster.texture, raster.width, raster.height, flipX, flipY},
                          [&] { return Make(raster, flipX, flipY); });
}

// Mirroring only moves pixels: the copy holds the raster's own, transparency
// included.
SDL_Texture* MirroredPictureCache::Make(const Raster& raster, bool flipX, bool flipY) const {
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return MakeDerivedPicture(renderer_, raster.texture, raster.width, raster.height,
                              [&](const RenderTargetScope& scope) {
                                  scope.Copy(raster.texture, nullptr, nullptr,
                                             static_cast<SDL_RendererFlip>(flip));
                              });
}

}  // namespace engine::sdl
