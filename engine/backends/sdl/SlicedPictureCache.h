#pragma once

#include <array>
#include <string>
#include <tuple>

#include "engine/backends/sdl/DerivedPictures.h"

namespace engine::sdl {

struct Raster;

// Where the nine pieces of a sliced picture come from (raster pixels) and go
// (pixels from the drawn rectangle's corner): column and row edges.
struct SliceLayout {
    std::array<int, 4> sourceX{};
    std::array<int, 4> sourceY{};
    std::array<int, 4> targetX{};
    std::array<int, 4> targetY{};
    // Spelled out: the browser build's library has no three-way comparison of
    // strings and arrays.
    bool operator==(const SliceLayout&) const = default;
    bool operator<(const SliceLayout& other) const {
        return std::tie(sourceX, sourceY, targetX, targetY) <
               std::tie(other.sourceX, other.sourceY, other.targetX, other.targetY);
    }
};

// Nine-sliced interface pictures put together once at the size they are
// drawn at. The software renderer blends a stretched piece several times
// slower than an unscaled copy, and a menu's buttons and bars are mostly
// stretched middles: each frame over a moving preview then copies one
// picture per button instead of blending nine, most of them scaled.
class SlicedPictureCache {
public:
    explicit SlicedPictureCache(SDL_Renderer* renderer);

    // `raster` of `path` laid out by `layout` in a rectangle of `width` x
    // `height`, as one picture that blends (nullptr if it cannot be made).
    // Making it leaves the renderer's target and clip as they were.
    SDL_Texture* Find(const std::string& path, const Raster& raster, const SliceLayout& layout,
                      int width, int height);
    // The same picture if it is made, kept as if drawn (nothing is made).
    SDL_Texture* Keep(const std::string& path, const Raster& raster, const SliceLayout& layout,
                      int width, int height);
    // Frees the pictures not drawn lately. Once per presented frame.
    void EndFrame() { pictures_.EndFrame(); }
    size_t Count() const { return pictures_.Count(); }

private:
    struct Key {
        std::string path;
        const SDL_Texture* raster = nullptr;  // made again: put together again
        int width = 0;
        int height = 0;
        SliceLayout layout;
        // Spelled out: the browser build's library has no three-way comparison of
        // strings and arrays.
        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const {
            return std::tie(path, raster, width, height, layout) <
                   std::tie(other.path, other.raster, other.width, other.height, other.layout);
        }
    };

    SDL_Texture* Make(const Raster& raster, const SliceLayout& layout, int width, int height) const;

    SDL_Renderer* renderer_;
    DerivedPictures<Key> pictures_;
};

}  // namespace engine::sdl
