#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace {

// A seeded run must draw the same numbers in every build (the desktop's and
// the browser's standard libraries may implement the standard distributions
// differently) and the same numbers as before, or recorded replays would open
// other tills and drop stolen items elsewhere. These values were drawn by the
// desktop build that recorded the shipped replays.
struct IntCase {
    int min;
    int maxExclusive;
    std::vector<int> draws;
};

struct FloatCase {
    float min;
    float max;
    std::vector<float> draws;
};

TEST(Random, ASeedDrawsTheSameNumbersInEveryBuild) {
    const std::vector<IntCase> ints = {
        {0, 2, {0, 1, 0, 0, 0, 0}},
        {1, 6, {5, 5, 1, 2, 1, 3}},
        {-3, 4, {1, -1, 2, 1, 3, 2}},
        {0, 1000, {87, 399, 471, 526, 780, 660}},
        {5, 6, {5, 5, 5, 5, 5, 5}},
        {0, 2147483647, {1490652415, 1081847929, 1162458501, 2685666, 1084078404, 1434018074}},
    };
    const std::vector<FloatCase> floats = {
        {0x0p+0f, 0x1p+0f, {0x1.0b36bp-1f, 0x1.5f45ep-1f, 0x1.ad52eap-4f, 0x1.fe7e04p-2f}},
        {0x1p-1f, 0x1.4p+1f, {0x1.228c4ap+1f, 0x1.3f0e18p+0f, 0x1.b82e34p+0f, 0x1.e3ae9ap-1f}},
        {-0x1p+0f, 0x1p+0f, {-0x1.972648p-1f, 0x1.e7bbe4p-1f, -0x1.f19068p-3f, 0x1.f7432p-3f}},
    };
    engine::Random random(20261225u);
    for (const IntCase& c : ints) {
        for (const int expected : c.draws) {
            EXPECT_EQ(random.Range(c.min, c.maxExclusive), expected)
                << "Range(" << c.min << ", " << c.maxExclusive << ")";
        }
    }
    for (const FloatCase& c : floats) {
        for (const float expected : c.draws) {
            EXPECT_EQ(random.Range(c.min, c.max), expected)
                << "Range(" << c.min << "f, " << c.max << "f)";
        }
    }
}

TEST(Random, AnEmptyOrReversedRangeStaysInside) {
    engine::Random random;
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
    for (int i = 0; i < 100; ++i) {
        const float value = random.Range(2.0f, 1.0f);
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 2.0f);
        const int wide = random.Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(wide, 2147483647);
    }
}

}  // namespace
