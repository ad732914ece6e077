#include "engine/core/Random.h"

#include <cmath>
#include <utility>

namespace engine {

// The standard distributions are free to differ between standard libraries,
// which would make a seeded level draw other thieves and tills in the browser
// build than on the desktop. These mappings from the engine's output (which
// the standard does fix) are written out so that every build draws alike;
// they are the ones the desktop build has always used, so recorded replays
// keep their draws.

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    // Multiply-and-shift with rejection of the few low products that would
    // favour some results: unbiased, and nearly never a second draw.
    uint64_t product = uint64_t{generator_()} * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = uint64_t{generator_()} * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<uint32_t>(minInclusive) +
                            static_cast<uint32_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) {
        std::swap(minInclusive, maxInclusive);
    }
    // A value in [0, 1) from one 32-bit draw, then stretched over a range
    // widened by one step so that its upper end can come up too.
    float unit = static_cast<float>(generator_()) / 4294967296.0f;
    if (unit >= 1.0f) {
        unit = std::nextafter(1.0f, 0.0f);
    }
    const float widened = std::nextafter(maxInclusive, maxInclusive + 1.0f);
    const float value = unit * (widened - minInclusive) + minInclusive;
    return value > maxInclusive ? maxInclusive : value;
}

}  // namespace engine
