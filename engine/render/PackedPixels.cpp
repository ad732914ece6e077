/*
 * Turns a picture into two parallel arrays, run lengths and run values, and back. Pack walks the
 * pixels twice through ForEachRun, once to count and once to store, while Rows builds the same
 * runs straight from one value per row. Runs ignore row ends, so Unpack cuts them back into rows
 * by the width. Padding between the width and the pitch is neither read nor written.
 */
#include "engine/render/PackedPixels.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

constexpr size_t kLongestRun = std::numeric_limits<uint16_t>::max();

// Copies the bytes, so the source row need not be aligned for uint32_t.
uint32_t PixelAt(const unsigned char* row, int x) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<size_t>(x) * sizeof(pixel), sizeof(pixel));
    return pixel;
}

// Calls `run(value, length)` for each run of the picture, rows read in turn.
template <class Run>
void ForEachRun(const void* pixels, int width, int height, int pitch, Run&& run) {
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    // Reads a pixel before any loop check, so the picture must have at least one; Pack turns empty
    // sizes away before calling.
    uint32_t value = PixelAt(bytes, 0);
    size_t length = 0;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bytes + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = PixelAt(row, x);
            // A full run also ends, as its length must fit 16 bits: 70000 equal pixels become runs
            // of 65535 and 4465.
            if (pixel != value || length == kLongestRun) {
                run(value, length);
                value = pixel;
                length = 0;
            }
            ++length;
        }
    }
    // No later pixel closes the last run, so it is reported here.
    run(value, length);
}

}  // namespace

PackedPixels PackedPixels::Pack(const void* pixels, int width, int height, int pitch) {
    PackedPixels packed;
    if (pixels == nullptr || width <= 0 || height <= 0 ||
        static_cast<size_t>(pitch) < static_cast<size_t>(width) * sizeof(uint32_t)) {
        return packed;
    }
    // Counted first, so that the runs take no more memory than they need.
    size_t runs = 0;
    ForEachRun(pixels, width, height, pitch, [&](uint32_t, size_t) { ++runs; });
    packed.width_ = width;
    packed.height_ = height;
    packed.lengths_.reserve(runs);
    packed.values_.reserve(runs);
    ForEachRun(pixels, width, height, pitch, [&](uint32_t value, size_t length) {
        packed.lengths_.push_back(static_cast<uint16_t>(length));
        packed.values_.push_back(value);
    });
    return packed;
}

PackedPixels PackedPixels::Rows(int width, const std::vector<uint32_t>& rows) {
    PackedPixels packed;
    if (width <= 0 || rows.empty()) {
        return packed;
    }
    packed.width_ = width;
    packed.height_ = static_cast<int>(rows.size());
    for (const uint32_t value : rows) {
        // Equal rows go on in one run, as Pack's do, each run as long as it may be.
        size_t left = static_cast<size_t>(width);
        while (left > 0) {
            const bool goesOn = !packed.values_.empty() && packed.values_.back() == value &&
                                packed.lengths_.back() < kLongestRun;
            if (!goesOn) {
                packed.lengths_.push_back(0);
                packed.values_.push_back(value);
            }
            // With width 40000 and two equal rows, the second row tops the first run up by 25535
            // and opens another of 14465.
            const size_t taken = std::min(left, kLongestRun - packed.lengths_.back());
            packed.lengths_.back() = static_cast<uint16_t>(packed.lengths_.back() + taken);
            left -= taken;
        }
    }
    // The number of runs was not known ahead, and Bytes counts capacity, so spare room is given
    // up.
    packed.lengths_.shrink_to_fit();
    packed.values_.shrink_to_fit();
    return packed;
}

void PackedPixels::Unpack(void* pixels, int pitch) const {
    if (pixels == nullptr || Empty() ||
        static_cast<size_t>(pitch) < static_cast<size_t>(width_) * sizeof(uint32_t)) {
        return;
    }
    auto* bytes = static_cast<unsigned char*>(pixels);
    int x = 0;
    int y = 0;
    for (size_t i = 0; i < values_.size() && y < height_; ++i) {
        const uint32_t value = values_[i];
        int left = lengths_[i];
        // A run may go on from the end of one row into the next.
        while (left > 0 && y < height_) {
            // With width 4, a run of 6 that starts at x = 3 is written as fills of 1, 4 and 1 over
            // three rows.
            const int count = std::min(left, width_ - x);
            auto* row = reinterpret_cast<uint32_t*>(bytes + static_cast<size_t>(y) *
                                                                static_cast<size_t>(pitch));
            std::fill_n(row + x, count, value);
            left -= count;
            x += count;
            if (x == width_) {
                x = 0;
                ++y;
            }
        }
    }
}

}  // namespace engine
