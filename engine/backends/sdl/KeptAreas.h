#pragma once

#include <cstdint>
#include <vector>

#include "engine/backends/sdl/PixelRect.h"

struct SDL_Surface;

namespace engine::sdl {

// Rectangles of the output whose pixels stay right from one frame to the
// next whatever moves under them (an opaque interface panel that did not
// change): a frame painted in places leaves them out, and a pan that moves
// the output's pixels along puts theirs back afterwards.
class KeptAreas {
public:
    // Forgets the rectangles and any pixels saved of them.
    void Clear() {
        rects_.clear();
        saved_.clear();
    }
    bool Empty() const { return rects_.empty(); }
    // Keeps `rect` too, unless it is too small to be worth the passes that
    // painting around it costs, or lies within one kept already.
    void Add(const PixelRect& rect);
    const std::vector<PixelRect>& Rects() const { return rects_; }
    // Of `areas`, what lies outside every kept rectangle, as rectangles.
    std::vector<PixelRect> Outside(const std::vector<PixelRect>& areas) const;
    // Copies the kept pixels of `surface` aside, and back (four-byte pixels
    // only; false when they could not be read).
    bool Save(SDL_Surface* surface);
    void Restore(SDL_Surface* surface) const;

private:
    std::vector<PixelRect> rects_;
    std::vector<PixelRect> saved_;  // the parts of rects_ inside the surface
    std::vector<uint32_t> pixels_;
};

}  // namespace engine::sdl
