/*
 * Checks the engine's frame-time statistics through the text they print. A table of frame lists
 * goes in one value at a time and the exact summary line is compared; a scoped measure adds its
 * own frame; and the wall-clock times of the first shown frames are parsed back and held between
 * two clock readings.
 */
#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct StatsCase {
    std::vector<double> frames;
    std::string line;
};

class FrameStatsLine : public ::testing::TestWithParam<StatsCase> {};

// Nearest-rank percentiles, whatever order the frames came in.
TEST_P(FrameStatsLine, SummarisesTheFramesInOneLine) {
    engine::FrameStats stats;
    for (const double frame : GetParam().frames) {
        stats.Add(frame);
    }
    EXPECT_EQ(stats.Line(), GetParam().line);
}

// With four frames the sorted times are 1, 2, 3, 40. The median is rank ceil(0.5 * 4) = 2, so
// 2.000 and not an averaged 2.500, and p95 is rank ceil(0.95 * 4) = 4, so 40.000. A run without
// frames prints zeros.
INSTANTIATE_TEST_SUITE_P(
    Runs, FrameStatsLine,
    ::testing::Values(StatsCase{{}, "frames: n=0 median=0.000 p95=0.000 max=0.000"},
                      StatsCase{{2.5}, "frames: n=1 median=2.500 p95=2.500 max=2.500"},
                      StatsCase{{3.0, 1.0, 2.0, 40.0},
                                "frames: n=4 median=2.000 p95=40.000 max=40.000"},
                      // 20 frames: the 19th is the 95th percentile, the slowest is the max.
                      StatsCase{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 9},
                                "frames: n=20 median=1.000 p95=5.000 max=9.000"}));

TEST(FrameStats, AMeasureAddsOneFrameAndNoneWithoutStats) {
    engine::FrameStats stats;
    {
        const engine::FrameStats::Measure measure(&stats);
        // Volatile keeps the compiler from dropping the loop, so the measured scope does real
        // work.
        volatile double sink = 0.0;
        for (int i = 0; i < 100000; ++i) {
            sink = sink + i;
        }
    }
    { const engine::FrameStats::Measure unmeasured(nullptr); }
    EXPECT_EQ(stats.Count(), 1u);
}

}  // namespace

// The first shown frames' wall-clock times, read by scripts that time the
// start: later frames do not move them, and the microseconds keep their zeros.
TEST(FrameStats, TheFirstShownFramesKeepTheirTimes) {
    engine::FrameStats stats;
    EXPECT_TRUE(stats.FirstShownLines().empty());
    const auto before = std::chrono::system_clock::now();
    stats.NoteShown(false);
    const auto after = std::chrono::system_clock::now();
    std::vector<std::string> lines = stats.FirstShownLines();
    ASSERT_EQ(lines.size(), 1u);
    long long seconds = 0;
    // Room for seven characters and the terminator, one more than the six digits expected, so a
    // digit too many is caught as well as lost zeros.
    char micro[8] = {};
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "first frame at %lld.%7s", &seconds, micro), 2)
        << lines[0];
    ASSERT_EQ(std::string(micro).size(), 6u) << lines[0];
    const auto at = std::chrono::system_clock::time_point(
        std::chrono::seconds(seconds) + std::chrono::microseconds(std::stoll(micro)));
    // The line holds whole microseconds, so the lower bound is cut to the same step; otherwise a
    // frame shown within the same microsecond could seem to come before it.
    EXPECT_LE(std::chrono::floor<std::chrono::microseconds>(before), at);
    EXPECT_LE(at, after);

    stats.NoteShown(true);
    stats.NoteShown(true);
    const std::vector<std::string> withScene = stats.FirstShownLines();
    ASSERT_EQ(withScene.size(), 2u);
    EXPECT_EQ(withScene[0], lines[0]) << "a later frame moved the first";
    EXPECT_EQ(withScene[1].rfind("first scene frame at ", 0), 0u) << withScene[1];
}
