/*
 * Searches a picture for a large rectangle of fully opaque pixels. The pixels are unpacked, each
 * row is reduced to its longest opaque run, and bands of neighbouring rows are then intersected to
 * find the largest area. Only one run per row is kept, so a larger rectangle lying in a row's
 * shorter run can be missed.
 */
#include "engine/backends/sdl/OpaqueArea.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/PackedPixels.h"

namespace engine::sdl {

namespace {

// Smaller rectangles hide too little to be worth a look-up per frame.
constexpr int64_t kLeastArea = 256;

// Each row's longest run of opaque pixels, [first, end).
struct Run {
    int first = 0;
    int end = 0;
};

Run LongestOpaqueRun(const uint32_t* row, int width, uint32_t alpha) {
    Run best;
    int start = -1;
    // The loop goes one step past the row, where nothing counts as opaque, so a run touching the
    // right edge is closed too. With width 5 and only x = 1 see-through, [0, 1) is found first and
    // [2, 5) replaces it at x = 5.
    for (int x = 0; x <= width; ++x) {
        const bool opaque = x < width && (row[x] & alpha) == alpha;
        if (opaque && start < 0) {
            start = x;
        } else if (!opaque && start >= 0) {
            if (x - start > best.end - best.first) {
                best = {start, x};
            }
            start = -1;
        }
    }
    return best;
}

}  // namespace

std::optional<PixelRect> OpaqueAreaOf(const PackedPixels& pixels, uint32_t format) {
    int bits = 0;
    Uint32 red = 0;
    Uint32 green = 0;
    Uint32 blue = 0;
    Uint32 alpha = 0;
    const int width = pixels.Width();
    const int height = pixels.Height();
    if (pixels.Empty() || width <= 0 || height <= 0 ||
        SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha) != SDL_TRUE ||
        bits != 32 || alpha == 0) {
        return std::nullopt;
    }
    std::vector<uint32_t> unpacked(static_cast<size_t>(width) * static_cast<size_t>(height));
    pixels.Unpack(unpacked.data(), width * 4);
    std::vector<Run> runs(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        runs[static_cast<size_t>(y)] =
            LongestOpaqueRun(unpacked.data() + static_cast<size_t>(y) * width, width, alpha);
    }
    // Every band of rows, narrowed to what all its runs share: panels are
    // convex, so their rows' runs nest around the middle.
    PixelRect best{0, 0, 0, 0};
    int64_t bestArea = 0;
    for (int top = 0; top < height; ++top) {
        int left = 0;
        int right = width;
        for (int bottom = top; bottom < height; ++bottom) {
            left = std::max(left, runs[static_cast<size_t>(bottom)].first);
            right = std::min(right, runs[static_cast<size_t>(bottom)].end);
            // More rows can only narrow the band, so an empty one ends this top. A row without
            // opaque pixels has the run [0, 0) and always stops here.
            if (right <= left) {
                break;
            }
            const int64_t area = int64_t{right - left} * (bottom - top + 1);
            // If rows 0 and 9 run [2, 38) and rows 1 to 8 run [0, 40), all ten give 36 * 10 = 360
            // and beat the middle's 40 * 8 = 320.
            if (area > bestArea) {
                bestArea = area;
                best = {left, top, right - left, bottom - top + 1};
            }
        }
    }
    if (bestArea < kLeastArea) {
        return std::nullopt;
    }
    return best;
}

}  // namespace engine::sdl
