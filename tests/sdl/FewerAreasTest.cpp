/*
 * Checks that a list of pixel rectangles is joined into a short one without losing any of them or
 * painting much more than needed. Each Join at the end is one run of the parameterised test, which
 * calls FewerAreas once, looks for every given rectangle inside the result with Inside, and holds
 * the sum from Pixels against the case's budget.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/sdl/FewerAreas.h"

namespace sdltest {
namespace {

using engine::sdl::PixelRect;

bool Inside(const PixelRect& small, const PixelRect& large) {
    return small.x >= large.x && small.y >= large.y && small.x + small.w <= large.x + large.w &&
           small.y + small.h <= large.y + large.h;
}

int64_t Pixels(const std::vector<PixelRect>& areas) {
    int64_t sum = 0;
    for (const PixelRect& area : areas) {
        sum += int64_t{area.w} * area.h;
    }
    return sum;
}

struct Join {
    const char* name;
    std::vector<PixelRect> areas;
    // The limit handed to FewerAreas; 0 is checked as 1, because an area still needs a rectangle
    // to cover it.
    size_t most;
    int64_t mostPixels;  // what the joined areas may cover, overlaps counted twice
};

void PrintTo(const Join& join, std::ostream* out) {
    *out << join.name;
}

class FewerAreasJoin : public ::testing::TestWithParam<Join> {};

TEST_P(FewerAreasJoin, CoversEveryAreaWithFewPixels) {
    const Join& join = GetParam();
    const std::vector<PixelRect> joined = engine::sdl::FewerAreas(join.areas, join.most);
    EXPECT_LE(joined.size(), std::max<size_t>(join.most, 1));  // nothing is left out
    for (const PixelRect& area : join.areas) {
        bool covered = false;
        // An area must fit whole into one joined rectangle; lying across two of them does not
        // count.
        for (const PixelRect& into : joined) {
            covered = covered || Inside(area, into);
        }
        EXPECT_TRUE(covered) << area.x << "," << area.y << " " << area.w << "x" << area.h;
    }
    EXPECT_LE(Pixels(joined), join.mostPixels);
}

// A menu opening at 1280x720: a title ribbon, two arrows at the sides, a
// panel and a button in the middle; the rectangle around them all is most
// of the frame.
const std::vector<PixelRect> kMenu = {{260, 30, 760, 70},
                                      {200, 298, 80, 80},
                                      {1000, 298, 80, 80},
                                      {340, 330, 600, 122},
                                      {512, 456, 256, 72}};

// The budgets follow from the rectangles. The two close ones join to 22 by 10, which is 220, and
// the distant one adds 100. The rectangle around kMenu is 880 by 498, or 438240 pixels, over the
// budget of 307200, so joining everything fails.
INSTANTIATE_TEST_SUITE_P(
    Areas, FewerAreasJoin,
    ::testing::Values(Join{"FewEnoughStayAsTheyAre", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 4, 200},
                      Join{"TheClosestAreJoined",
                           {{0, 0, 10, 10}, {12, 0, 10, 10}, {600, 400, 10, 10}},
                           2,
                           220 + 100},
                      Join{"AMenuOpeningIsNotTheWholeFrame", kMenu, 4, 1280 * 720 / 3},
                      Join{"OneAtLeast", {{0, 0, 10, 10}, {90, 90, 10, 10}}, 0, 100 * 100},
                      Join{"NothingToJoin", {}, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdltest
