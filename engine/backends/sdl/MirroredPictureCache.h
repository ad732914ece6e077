#pragma once

#include <string>
#include <tuple>

#include "engine/backends/sdl/DerivedPictures.h"

namespace engine::sdl {

struct Raster;

// Mirrored copies of rasters, made once. The software renderer draws a
// mirrored copy through its rotation path, which allocates and fills a new
// picture of the drawn size for every copy; a figure walking to the left
// would do that every frame. A mirrored raster is then a plain copy.
class MirroredPictureCache {
public:
    explicit MirroredPictureCache(SDL_Renderer* renderer);

    // `raster` of `path` mirrored as asked, as a picture that blends with the
    // same blend mode (nullptr if it cannot be made). Making it leaves the
    // renderer's target and clip as they were.
    SDL_Texture* Find(const std::string& path, const Raster& raster, bool flipX, bool flipY);
    // Frees the pictures not drawn lately. Once per presented frame.
    void EndFrame() { pictures_.EndFrame(); }
    size_t Count() const { return pictures_.Count(); }

private:
    struct Key {
        std::string path;
        const SDL_Texture* raster = nullptr;  // made again: mirrored again
        int width = 0;
        int height = 0;
        bool flipX = false;
        bool flipY = false;
        // Spelled out: the browser build's library has no three-way comparison of
        // strings and arrays.
        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const {
            return std::tie(path, raster, width, height, flipX, flipY) <
                   std::tie(other.path, other.raster, other.width, other.height, other.flipX,
                            other.flipY);
        }
    };

    SDL_Texture* Make(const Raster& raster, bool flipX, bool flipY) const;

    SDL_Renderer* renderer_;
    DerivedPictures<Key> pictures_;
};

}  // namespace engine::sdl
