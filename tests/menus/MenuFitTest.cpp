// The menus fit every shape of window: on each screen of the main menu and
// the scenes around it, every element lies on the screen. (Some menu boxes
// are laid out overlapping a little on purpose, a title over its panel's top
// edge, so only the screen's edges are checked here.)
#include <gtest/gtest.h>

#include "tests/menus/MenuRun.h"
#include "tests/support/ScreenLayout.h"

namespace menustest {
namespace {

TEST(MenuFit, EveryScreenFitsEveryShapeOfWindow) {
    const std::vector<std::vector<std::string>> screens = {
        {},
        {"Tab Bar/Game Modes Tab"},
        {"Select Game Mode/Timer"},
        {"Game Mode Info/Panel/Levels"},
        {"Tab Bar/Prizes Tab"},
        {"Menu Screens/Prizes/ShoppingCart"},
        {"Tab Bar/Achievements Tab"},
        {"Tab Bar/Settings Tab"},
        {"Settings/Panel/Quit/Button"},
    };
    for (const testsupport::ScreenSize size : testsupport::ShapesOfWindow()) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        DataFolder data;
        MenuRun::StoreLocale(data.Path(), "fr");  // the longer of the two languages
        MenuRun run(data.Path());
        run.Runtime().Context().app.SetScreenSize(size.width, size.height);
        run.Runtime().Context().input.SetScreenSize(size.width, size.height);
        ASSERT_TRUE(run.StartInMainMenu());
        for (const auto& clicks : screens) {
            for (const std::string& click : clicks) {
                ASSERT_TRUE(run.Click(click)) << click;
            }
            run.Frames(150);  // lists build behind the loading panel
            EXPECT_EQ(testsupport::ScreenLayoutFaults(run.Scene(), size.AsVector(),
                                                      testsupport::LayoutCheck::OnScreen),
                      std::vector<std::string>{})
                << (clicks.empty() ? "play menu" : clicks.back());
        }
        for (const char* scene : {"SelectLanguage", "TheEnd", "CreditsAttribution"}) {
            run.Start(scene);
            run.Frames(200);
            EXPECT_EQ(testsupport::ScreenLayoutFaults(run.Scene(), size.AsVector(),
                                                      testsupport::LayoutCheck::OnScreen),
                      std::vector<std::string>{})
                << scene;
        }
    }
}

}  // namespace
}  // namespace menustest
