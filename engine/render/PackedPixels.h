#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture of 32-bit pixels kept as runs of equal pixels. A figure's raster
// is mostly clear around the figure and flat inside it, so its runs take
// about a tenth of the bytes of its pixels, and unpacking it is a few fills:
// far cheaper than rasterising it again.
class PackedPixels {
public:
    PackedPixels() = default;
    // Reads `height` rows of `width` pixels, `pitch` bytes apart (at least
    // width * 4); nothing for an empty size or a pitch shorter than a row.
    static PackedPixels Pack(const void* pixels, int width, int height, int pitch);
    // The picture whose row y is `width` pixels of `rows[y]` (a band of one
    // colour a row), packed as Pack would pack its pixels, without them.
    static PackedPixels Rows(int width, const std::vector<uint32_t>& rows);

    // Writes the picture into rows `pitch` bytes apart (at least width * 4;
    // a shorter pitch writes nothing).
    void Unpack(void* pixels, int pitch) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return values_.empty(); }
    // The memory the runs take.
    size_t Bytes() const {
        return lengths_.capacity() * sizeof(uint16_t) + values_.capacity() * sizeof(uint32_t);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint16_t> lengths_;  // pixels in each run, 1 to 65535
    std::vector<uint32_t> values_;   // each run's pixel
};

}  // namespace engine
