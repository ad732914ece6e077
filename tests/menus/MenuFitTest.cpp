// The menus fit every shape of window: on each screen of the main menu and
// the scenes around it, every element lies on the screen, no two elements
// cover each other, and no two controls or texts do at any depth (a player
// could not tell which one a press reaches, or read one under the other).
#include <gtest/gtest.h>

#include "tests/menus/MenuRun.h"
#include "tests/support/ScreenLayout.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace menustest {
namespace {

// Overlaps the menus are laid out with on purpose, each with its reason. None
// today: a title's ribbon, a panel and the texts about them all stand apart.
const std::vector<testsupport::DeliberateOverlap> kDeliberateOverlaps = {};

void ExpectFits(MenuRun& run, const testsupport::ScreenSize size, const std::string& screen) {
    EXPECT_EQ(testsupport::ScreenLayoutFaults(run.Scene(), size.AsVector()),
              std::vector<std::string>{})
        << screen;
    EXPECT_EQ(testsupport::ControlOverlapFaults(run.Scene(), size.AsVector(), kDeliberateOverlaps),
              std::vector<std::string>{})
        << screen;
}

TEST(MenuFit, EveryScreenFitsEveryShapeOfWindow) {
    const std::vector<std::vector<std::string>> screens = {
        {},
        {"Tab Bar/Game Modes Tab"},
        {"Select Game Mode/Timer"},
        {"Game Mode Info/Panel/Levels"},
        {"Tab Bar/Prizes Tab"},
        // a locked prize: its name, the level that unlocks it and the button
        {"Menu Screens/Prizes/ShoppingCart", "Prizes ShoppingCart/Next Page"},
        {"Tab Bar/Achievements Tab"},
        {"Tab Bar/Settings Tab"},
        {"Settings/Panel/Picture/Button"},
        {"Tab Bar/Settings Tab", "Settings/Panel/Quit/Button"},
        {"Tab Bar/Settings Tab", "Settings/Panel/Privacy Policy/Button"},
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
            ExpectFits(run, size, clicks.empty() ? "play menu" : clicks.back());
        }
        run.Scene()
            .FindComponents<Assets::Scripts::Menus::MainMenuSceneMenuManager>()
            .front()
            ->OpenRateGameMenu();
        run.Frames(30);
        ExpectFits(run, size, "rate prompt");
        for (const char* scene : {"SelectLanguage", "TheEnd", "CreditsAttribution"}) {
            run.Start(scene);
            run.Frames(200);
            ExpectFits(run, size, scene);
        }
        for (const char* tab : {"CreditsTabAudio", "CreditsTabFonts", "CreditsTabOther"}) {
            ASSERT_TRUE(run.Click(std::string("Credits/") + tab));
            ExpectFits(run, size, tab);
        }
        run.Start("TheEnd");
        for (int frame = 0; frame < 60 * 40 && run.Find("The End Menu") == nullptr; ++frame) {
            run.Frames(1);
        }
        ASSERT_NE(run.Find("The End Menu"), nullptr);
        run.Frames(60);
        ExpectFits(run, size, "the end scene's menu");
    }
}

}  // namespace
}  // namespace menustest
