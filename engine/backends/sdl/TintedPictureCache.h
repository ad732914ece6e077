#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/backends/sdl/DerivedPictures.h"

namespace engine::sdl {

// Interface pictures with their tint put into their pixels. The software
// renderer blends a tinted copy (a themed button, a half faded icon, a
// coloured text) through its general path, several times slower than a
// plain one; a tint that holds from one frame to the next is put into a
// copy of the picture once, and each frame then copies that plainly. A tint
// that changes every frame (a fade) is drawn as it is.
class TintedPictureCache {
public:
    explicit TintedPictureCache(SDL_Renderer* renderer);

    // `texture` (of `width` x `height` pixels, named `name`: its file or its
    // text) tinted by `tint` (0xRRGGBBAA), drawn plainly; nullptr while the
    // tint is new or when no copy can be made (draw the texture tinted then).
    SDL_Texture* Find(SDL_Texture* texture, const std::string& name, int width, int height,
                      uint32_t tint);
    // The same picture if it is made, kept as if drawn (nothing is made).
    SDL_Texture* Keep(SDL_Texture* texture, const std::string& name, int width, int height,
                      uint32_t tint) {
        return pictures_.Keep(Key{texture, name, width, height, tint});
    }
    // Frees the pictures not drawn lately. Once per presented frame.
    void EndFrame() { pictures_.EndFrame(); }
    size_t Count() const { return pictures_.Count(); }

private:
    struct Key {
        const SDL_Texture* texture = nullptr;
        std::string name;  // another picture at a reused address is another key
        int width = 0;
        int height = 0;
        uint32_t tint = 0;
        // Spelled out: the browser build's library has no three-way comparison of
        // strings and arrays.
        bool operator==(const Key&) const = default;
        bool operator<(const Key& other) const {
            return std::tie(texture, name, width, height, tint) <
                   std::tie(other.texture, other.name, other.width, other.height, other.tint);
        }
    };

    SDL_Texture* Make(SDL_Texture* texture, int width, int height, uint32_t tint) const;

    SDL_Renderer* renderer_;
    DerivedPictures<Key> pictures_;
};

}  // namespace engine::sdl
