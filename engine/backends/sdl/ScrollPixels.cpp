/*
 * Shifts a rectangle of a four-byte-pixel surface in place, row by row. The area is first clipped
 * to the surface, then shrunk by the shift to the part that stays inside, and only that part is
 * copied.
 */
#include "engine/backends/sdl/ScrollPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::sdl {

bool ScrollPixels(SDL_Surface* surface, const PixelRect& area, int dx, int dy) {
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return false;
    }
    const SDL_Rect wanted{area.x, area.y, area.w, area.h};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&wanted, &whole, &inside)) {
        return true;  // nothing of it is on the surface
    }
    // With a width of 100 and dx 30, 70 columns survive, copied from the left edge to 30 further
    // right; with dx -30 they go the other way.
    const int width = inside.w - std::abs(dx);
    const int height = inside.h - std::abs(dy);
    if (width <= 0 || height <= 0) {
        return true;  // everything moves out: it is all to be painted
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    // Read after the lock, since a surface that needs locking has valid pixels only while locked.
    auto* const pixels = static_cast<uint8_t*>(surface->pixels);
    const int fromX = inside.x + std::max(-dx, 0);
    const int toX = inside.x + std::max(dx, 0);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const auto move = [&](int row) {
        const int fromY = inside.y + std::max(-dy, 0) + row;
        const int toY = inside.y + std::max(dy, 0) + row;
        // With dy 0 a row is moved onto itself, so source and target can overlap.
        std::memmove(pixels + static_cast<ptrdiff_t>(toY) * surface->pitch + toX * 4,
                     pixels + static_cast<ptrdiff_t>(fromY) * surface->pitch + fromX * 4, rowBytes);
    };
    // Moving down, the lowest rows go first so none is overwritten unread.
    if (dy > 0) {
        for (int row = height - 1; row >= 0; --row) {
            move(row);
        }
    } else {
        for (int row = 0; row < height; ++row) {
            move(row);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

}  // namespace engine::sdl
