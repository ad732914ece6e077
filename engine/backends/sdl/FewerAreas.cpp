/*
 * Joins rectangles in pairs, cheapest pair first, until no more than the wanted number remain; an
 * empty or short enough list comes back as it was.
 */
#include "engine/backends/sdl/FewerAreas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::sdl {

namespace {

PixelRect Joint(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

int64_t Pixels(const PixelRect& rect) {
    return int64_t{rect.w} * int64_t{rect.h};
}

}  // namespace

std::vector<PixelRect> FewerAreas(std::vector<PixelRect> areas, size_t most) {
    // With at least 1 allowed, the loop runs only while two rectangles are left to pair.
    most = std::max<size_t>(most, 1);
    while (areas.size() > most) {
        size_t first = 0;
        size_t second = 1;
        int64_t leastAdded = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                // Two 10x10 areas at x 0 and 20 join into 30x10: 300 - 100 - 100 adds 100.
                // Overlapping areas can give a negative number.
                const int64_t added =
                    Pixels(Joint(areas[i], areas[j])) - Pixels(areas[i]) - Pixels(areas[j]);
                if (added < leastAdded) {
                    leastAdded = added;
                    first = i;
                    second = j;
                }
            }
        }
        areas[first] = Joint(areas[first], areas[second]);
        // `second` is always above `first`, so erasing it leaves the joined rectangle's index
        // valid.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return areas;
}

}  // namespace engine::sdl
