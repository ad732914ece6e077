#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PackedPixels.h"

namespace {

using engine::PackedPixels;

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kPadding = 0xdeadbeefu;

struct PictureCase {
    const char* name;
    int width;
    int height;
    std::function<uint32_t(int x, int y)> pixel;
};

// Rows `pitch` pixels apart, the space after each row filled with kPadding.
std::vector<uint32_t> Picture(const PictureCase& c, int pitch) {
    std::vector<uint32_t> pixels(static_cast<size_t>(pitch) * c.height, kPadding);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            pixels[static_cast<size_t>(y) * pitch + x] = c.pixel(x, y);
        }
    }
    return pixels;
}

class PackedPictures : public ::testing::TestWithParam<PictureCase> {};

// Packed from rows with space between them and unpacked into rows with
// other space between them, every pixel comes back and the space is left alone.
TEST_P(PackedPictures, UnpackGivesBackEveryPixelAndWritesNothingBetweenRows) {
    const PictureCase& c = GetParam();
    const std::vector<uint32_t> source = Picture(c, c.width + 3);
    const PackedPixels packed =
        PackedPixels::Pack(source.data(), c.width, c.height, (c.width + 3) * 4);
    ASSERT_EQ(packed.Width(), c.width);
    ASSERT_EQ(packed.Height(), c.height);
    std::vector<uint32_t> out(static_cast<size_t>(c.width + 5) * c.height, kPadding);
    packed.Unpack(out.data(), (c.width + 5) * 4);
    EXPECT_EQ(out, Picture(c, c.width + 5));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PackedPictures,
    ::testing::Values(
        PictureCase{"OnePixel", 1, 1, [](int, int) { return 0xff102030u; }},
        PictureCase{"Clear", 7, 5, [](int, int) { return kClear; }},
        PictureCase{"EveryPixelDiffers", 9, 4,
                    [](int x, int y) { return static_cast<uint32_t>(x * 131 + y * 7919 + 1); }},
        // A run that goes on from the end of one row into the next.
        PictureCase{"RunsAcrossRows", 6, 4,
                    [](int x, int y) { return (x + y * 6) / 5 % 2 ? 0xff00ff00u : kClear; }},
        // More equal pixels than one run can count.
        PictureCase{"LongerThanOneRun", 300, 300, [](int, int) { return 0x80ffffffu; }},
        PictureCase{"OneColumn", 1, 70000, [](int, int y) { return y < 65536 ? kClear : 1u; }}),
    [](const auto& info) { return std::string(info.param.name); });

class BandedPictures : public ::testing::TestWithParam<PictureCase> {};

// A picture of one colour a row (a dimming overlay, a cinematic bar) is
// packed from its rows' colours alone: it has to come out as its pixels
// would have been packed, runs across rows and longest runs included.
TEST_P(BandedPictures, RowsPackAsTheirPixelsWould) {
    const PictureCase& c = GetParam();
    std::vector<uint32_t> rows;
    for (int y = 0; y < c.height; ++y) {
        rows.push_back(c.pixel(0, y));
    }
    const std::vector<uint32_t> pixels = Picture(c, c.width);
    const PackedPixels expected = PackedPixels::Pack(pixels.data(), c.width, c.height, c.width * 4);
    const PackedPixels packed = PackedPixels::Rows(c.width, rows);
    ASSERT_EQ(packed.Width(), c.width);
    ASSERT_EQ(packed.Height(), c.height);
    EXPECT_EQ(packed.Bytes(), expected.Bytes()) << "not the same runs";
    std::vector<uint32_t> out(pixels.size(), kPadding);
    packed.Unpack(out.data(), c.width * 4);
    EXPECT_EQ(out, pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BandedPictures,
    ::testing::Values(
        PictureCase{"OnePixel", 1, 1, [](int, int) { return 0xff102030u; }},
        PictureCase{"Bands", 5, 9, [](int, int y) { return y / 3 % 2 ? 0x80000000u : kClear; }},
        PictureCase{"EveryRowDiffers", 3, 6, [](int, int y) { return static_cast<uint32_t>(y); }},
        PictureCase{"LongerThanOneRun", 4000, 40, [](int, int y) { return y < 30 ? 1u : 2u; }},
        PictureCase{"OneColumn", 1, 70000, [](int, int y) { return y < 65536 ? kClear : 1u; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The reason to pack: a figure on a clear ground takes a small part of its
// pixels' bytes.
TEST(PackedPixels, AFigureOnAClearGroundTakesAFractionOfItsPixels) {
    const PictureCase disc{"Disc", 200, 300, [](int x, int y) {
                               const int dx = x - 100;
                               const int dy = y - 150;
                               return dx * dx + dy * dy < 80 * 80 ? 0xff3366ccu : kClear;
                           }};
    const std::vector<uint32_t> pixels = Picture(disc, disc.width);
    const PackedPixels packed = PackedPixels::Pack(pixels.data(), 200, 300, 200 * 4);
    EXPECT_LT(packed.Bytes(), pixels.size() * 4 / 20);
}

struct RefusedCase {
    const char* name;
    bool pixels;
    int width;
    int height;
    int pitch;
};

class RefusedPictures : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPictures, NothingIsPackedFromASizeThatCannotBeRead) {
    const RefusedCase& c = GetParam();
    const std::vector<uint32_t> pixels(64, 0xffffffffu);
    const PackedPixels packed =
        PackedPixels::Pack(c.pixels ? pixels.data() : nullptr, c.width, c.height, c.pitch);
    EXPECT_TRUE(packed.Empty());
    EXPECT_EQ(packed.Width(), 0);
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedPictures,
                         ::testing::Values(RefusedCase{"NoPixels", false, 4, 4, 16},
                                           RefusedCase{"NoWidth", true, 0, 4, 16},
                                           RefusedCase{"NegativeHeight", true, 4, -1, 16},
                                           RefusedCase{"PitchShorterThanARow", true, 4, 4, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackedPixels, UnpackingIntoRowsShorterThanThePictureWritesNothing) {
    const std::vector<uint32_t> pixels(16, 0xff0000ffu);
    const PackedPixels packed = PackedPixels::Pack(pixels.data(), 4, 4, 16);
    std::vector<uint32_t> out(16, kPadding);
    packed.Unpack(out.data(), 12);
    EXPECT_EQ(out, std::vector<uint32_t>(16, kPadding));
}

}  // namespace
