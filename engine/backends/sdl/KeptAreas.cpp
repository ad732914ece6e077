/*
 * Keeps a list of output rectangles, cuts them out of areas about to be painted, and copies their
 * pixels aside and back. Add keeps the list free of rectangles that lie inside one another, though
 * they may still overlap. Save must come before Restore: it records the clipped rectangles and
 * their pixels in one run, and Restore walks both in the same order.
 */
#include "engine/backends/sdl/KeptAreas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backends/sdl/PixelRects.h"

namespace engine::sdl {

namespace {

// Painting around a kept rectangle costs up to four more passes over the
// scene; a small one saves less than they cost.
constexpr int64_t kLeastKeptPixels = 16 * 1024;

// Shared edges count as inside, so a rectangle lies within its own duplicate and Add drops the
// second one.
bool Within(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Adds to `out` what of `area` lies outside `hole`: the bands above and
// below it across the whole area, and those left and right of it.
void AddOutside(const PixelRect& area, const PixelRect& hole, std::vector<PixelRect>& out) {
    const SDL_Rect a = ToSdl(area);
    const SDL_Rect h = ToSdl(hole);
    SDL_Rect common;
    if (!SDL_IntersectRect(&a, &h, &common)) {
        out.push_back(area);
        return;
    }
    const int right = a.x + a.w;
    const int bottom = a.y + a.h;
    const int commonRight = common.x + common.w;
    const int commonBottom = common.y + common.h;
    const auto add = [&](int x, int y, int w, int hgt) {
        if (w > 0 && hgt > 0) {
            out.push_back({x, y, w, hgt});
        }
    };
    // For an area of 100 x 100 at (0, 0) and a hole of 40 x 20 at (20, 30), this gives 100 x 30
    // above, 100 x 50 below, 20 x 20 left and 40 x 20 right. The pieces do not overlap, and empty
    // ones are dropped.
    add(a.x, a.y, a.w, common.y - a.y);
    add(a.x, commonBottom, a.w, bottom - commonBottom);
    add(a.x, common.y, common.x - a.x, common.h);
    add(commonRight, common.y, right - commonRight, common.h);
}

}  // namespace

void KeptAreas::Add(const PixelRect& rect) {
    // Multiplied in 64 bits so that large sizes cannot overflow. 128 x 128 is just enough to be
    // kept; 200 x 80 is not.
    if (int64_t{rect.w} * rect.h < kLeastKeptPixels ||
        std::any_of(rects_.begin(), rects_.end(),
                    [&](const PixelRect& kept) { return Within(rect, kept); })) {
        return;
    }
    std::erase_if(rects_, [&](const PixelRect& kept) { return Within(kept, rect); });
    rects_.push_back(rect);
}

std::vector<PixelRect> KeptAreas::Outside(const std::vector<PixelRect>& areas) const {
    std::vector<PixelRect> left = areas;
    std::vector<PixelRect> next;
    // Each hole is cut from the pieces the earlier holes left, so overlapping holes are handled
    // too.
    for (const PixelRect& hole : rects_) {
        next.clear();
        for (const PixelRect& area : left) {
            AddOutside(area, hole, next);
        }
        left.swap(next);
    }
    return left;
}

bool KeptAreas::Save(SDL_Surface* surface) {
    // Emptied first, so that after a failed Save there is nothing for Restore to write.
    saved_.clear();
    pixels_.clear();
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    for (const PixelRect& rect : rects_) {
        const SDL_Rect wanted = ToSdl(rect);
        SDL_Rect inside;
        if (!SDL_IntersectRect(&wanted, &bounds, &inside)) {
            continue;
        }
        saved_.push_back(FromSdl(inside));
        for (int y = inside.y; y < inside.y + inside.h; ++y) {
            // The pitch counts bytes and may include padding, so the row is found on a byte
            // pointer before it is read as pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch);
            pixels_.insert(pixels_.end(), row + inside.x, row + inside.x + inside.w);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

void KeptAreas::Restore(SDL_Surface* surface) const {
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || saved_.empty()) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    size_t at = 0;
    // The rectangles were clipped to the surface given to Save, so this one must be at least as
    // large.
    for (const PixelRect& rect : saved_) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    ptrdiff_t{y} * surface->pitch);
            std::memcpy(row + rect.x, pixels_.data() + at, size_t(rect.w) * sizeof(uint32_t));
            at += static_cast<size_t>(rect.w);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
}

}  // namespace engine::sdl
