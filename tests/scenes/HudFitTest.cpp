// The level's interface fits every shape of window: at each size every
// element of a canvas lies on the screen and no two elements of one canvas
// cover each other, during the intro, in play and in the pause menu.
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "tests/scenes/LevelScenario.h"
#include "tests/support/ScreenLayout.h"

namespace scenestest {
namespace {

class HudFit : public ::testing::TestWithParam<std::string> {};

TEST_P(HudFit, NothingOverlapsOrLeavesTheScreenAtAnySize) {
    for (const testsupport::ScreenSize size : testsupport::ShapesOfWindow()) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        LevelScenario level(GetParam());
        level.Runtime().Context().app.SetScreenSize(size.width, size.height);
        level.Runtime().Context().input.SetScreenSize(size.width, size.height);
        const engine::Vector2 screen = size.AsVector();
        level.Seconds(1.0f);  // the intro: title, skip button, black bars
        EXPECT_EQ(testsupport::ScreenLayoutFaults(level.Scene(), screen),
                  std::vector<std::string>())
            << "intro";
        ASSERT_TRUE(level.WaitUntilReady());
        EXPECT_EQ(testsupport::ScreenLayoutFaults(level.Scene(), screen),
                  std::vector<std::string>())
            << "play";
        level.PressKey(engine::KeyCode::Escape);
        level.Seconds(1.0f);
        EXPECT_EQ(testsupport::ScreenLayoutFaults(level.Scene(), screen),
                  std::vector<std::string>())
            << "pause menu";
    }
}

INSTANTIATE_TEST_SUITE_P(TimedAndCounted, HudFit,
                         testing::Values("TimerLevel1", "MoveCountLevel1"));

}  // namespace
}  // namespace scenestest
