#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace {

// The frame rate follows the target (else the display), and drops to the
// idle rate only once nobody has given input for a while, and only when that
// rate is asked for and lower.
TEST(FrameRate, DropsToTheIdleRateOnlyAfterAWhileWithoutInput) {
    struct Case {
        const char* name;
        int target;
        int refresh;
        int idle;
        double secondsWithoutInput;
        int expected;
    };
    const double before = engine::Time::kSecondsBeforeIdle;
    const Case cases[] = {
        {"the target", 60, 144, 0, 100.0, 60},
        {"no target: the display's", -1, 75, 0, 100.0, 75},
        {"input just now", 60, 60, 30, 0.0, 60},
        {"input a moment ago", 60, 60, 30, before - 0.1, 60},
        {"left alone", 60, 60, 30, before, 30},
        {"an idle rate above the target", 30, 60, 45, 100.0, 30},
        {"left alone, no target", -1, 120, 30, 100.0, 30},
    };
    for (const Case& test : cases) {
        engine::Time time;
        time.SetTargetFrameRate(test.target);
        time.SetRefreshRate(test.refresh);
        time.SetIdleFrameRate(test.idle);
        EXPECT_EQ(time.FrameRateFor(test.secondsWithoutInput), test.expected) << test.name;
    }
}

}  // namespace
