#include "engine/backends/sdl/TintedPictureCache.h"

#include <SDL.h>

#include "engine/backends/sdl/RenderTargetScope.h"

namespace engine::sdl {

namespace {

constexpr int64_t kIdleFramesBeforeFree = 30;
// A tint held for a second frame is worth a copy; a fade's are not.
constexpr int64_t kFramesBeforeMade = 1;

SDL_Color Unpacked(uint32_t tint) {
    return {static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
            static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint)};
}

}  // namespace

TintedPictureCache::TintedPictureCache(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(kIdleFramesBeforeFree, kFramesBeforeMade) {}

SDL_Texture* TintedPictureCache::Find(SDL_Texture* texture, const std::string& name, int width,
                                      int height, uint32_t tint) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    return pictures_.Find(Key{texture, name, width, height, tint},
                          [&] { return Make(texture, width, height, tint); });
}

// With no blending, the copy's pixels are the source's multiplied by the
// tint, as blending the tinted source would take them.
SDL_Texture* TintedPictureCache::Make(SDL_Texture* texture, int width, int height,
                                      uint32_t tint) const {
    return MakeDerivedPicture(
        renderer_, texture, width, height, [&](const RenderTargetScope& scope) {
            scope.Copy(texture, nullptr, nullptr, SDL_FLIP_NONE, Unpacked(tint));
        });
}

}  // namespace engine::sdl
