// The loading screen between scenes: one screen in the menus and in the
// levels, in the colours and with the picture of the supermarket chosen.
#include <gtest/gtest.h>

#include "app/SceneLoading/LoadingScreen.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "progress/SavedData/PrizesModelController.h"
#include "tests/menus/MenuRun.h"

namespace menustest {
namespace {

namespace SD = Assets::Scripts::SavedData;

struct Shown {
    std::string picture;  // the name of the loading picture's sprite
    engine::Color panel;
};

// Runs until the loading screen has slid in (at most two seconds).
std::optional<Shown> LoadingScreenShown(MenuRun& run) {
    for (int frame = 0; frame < 120; ++frame) {
        const engine::GameObject* picture = run.Find("Loading Screen/Panel/Picture");
        if (picture != nullptr) {
            const auto* image = picture->GetComponent<engine::Image>();
            const auto* panel = run.Find("Loading Screen/Panel")->GetComponent<engine::Image>();
            if (image == nullptr || panel == nullptr || !image->GetSprite()) {
                return std::nullopt;
            }
            return Shown{image->GetSprite()->name, panel->GetColor()};
        }
        run.Frames(1);
    }
    return std::nullopt;
}

// Whichever supermarket is chosen in the menus, the screen that covers the
// way into the level and the one that covers the way out are the same.
TEST(LoadingScreen, MenusAndLevelsShowTheChosenSupermarketsPicture) {
    const struct {
        SD::PrizeId look;
        int pagesOn;  // from the saved look's page to this one
        const char* picture;
    } cases[] = {{SD::PrizeId::VuzizSupermarket, 0, "Menus_LoadingVuzizSupermarket"},
                 {SD::PrizeId::ZerovuSupermarket, 1, "Menus_LoadingZerovuSupermarket"}};
    for (const auto& look : cases) {
        SCOPED_TRACE(look.picture);
        DataFolder data;
        MenuRun::StoreLocale(data.Path(), "en");
        MenuRun run(data.Path());
        ASSERT_TRUE(run.StartInMainMenu());
        SD::PrizesModelController(run.Runtime().SavedData()).UnlockPrize(look.look);
        ASSERT_TRUE(run.Click("Tab Bar/Prizes Tab"));
        ASSERT_TRUE(run.Click("Menu Screens/Prizes/Supermarket"));
        for (int page = 0; page < look.pagesOn; ++page) {
            ASSERT_TRUE(run.Click("Prizes Supermarket/Next Page"));
        }
        ASSERT_TRUE(run.Click("Prizes Supermarket/Panel/Select"));
        const engine::Color background = run.Runtime().UITheme().Theme().BackgroundColor;
        ASSERT_TRUE(run.Click("Tab Bar/Play Tab"));
        ASSERT_TRUE(run.Click("Play Menu/Play"));

        const auto intoTheLevel = LoadingScreenShown(run);
        ASSERT_TRUE(intoTheLevel) << "the main menu's loading screen has a picture";
        EXPECT_EQ(intoTheLevel->picture, look.picture);
        EXPECT_EQ(intoTheLevel->panel, background);

        ASSERT_TRUE(run.RunUntilScene("TimerLevel1"));
        run.Frames(600);  // the intro
        ASSERT_TRUE(run.Click("Pause Button"));
        ASSERT_TRUE(run.Click("Quit Menu/Main Menu"));
        const auto outOfTheLevel = LoadingScreenShown(run);
        ASSERT_TRUE(outOfTheLevel) << "the level's loading screen has a picture";
        EXPECT_EQ(outOfTheLevel->picture, look.picture);
        EXPECT_EQ(outOfTheLevel->panel, background);
    }
}

// The screen slides down over the scene in its drawn frames and shows what it
// says only once it covers the scene; a load that fails slides it back up.
TEST(LoadingScreen, SlidesDownOverTheSceneAndBackUpWhenTheLoadFails) {
    DataFolder data;
    DataFolder content;
    LinkContentWithoutMap(content.Path(), "MoveCountLevel7");
    MenuRun run(data.Path(), content.Path());
    run.Start("MoveCountLevel6");
    ASSERT_TRUE(run.WinWithReplayMoves("MoveCountLevel6"));
    run.Frames(120);
    const auto screens =
        run.Scene().FindComponents<Assets::Scripts::SceneLoading::LoadingScreen>(true);
    ASSERT_EQ(screens.size(), 1u);
    engine::GameObject& panel = *screens.front()->GetGameObject().Children().front();
    const auto* image = panel.GetComponent<engine::Image>();
    const engine::GameObject* title = panel.Children().at(1);
    ASSERT_EQ(title->Name(), "Title");
    // The win has moved the selected level on to MoveCountLevel7, whose map is missing.
    engine::GameObject* next = run.Find("Win Menu/Next Level");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(run.Scene().System<engine::EventSystem>().ClickObject(*next));
    std::vector<std::string> seen;
    bool titleBeforeCovered = false;
    for (int frame = 0; frame < 300; ++frame) {
        run.Frames(1);
        if (!panel.ActiveSelf()) {
            continue;
        }
        const std::string name = image->GetSprite() ? image->GetSprite()->name : "";
        if (seen.empty() || seen.back() != name) {
            seen.push_back(name);
        }
        titleBeforeCovered |= title->ActiveSelf() && name != "Menus_LoadingCurtain100";
    }
    const std::vector<std::string> expected = {
        "Menus_LoadingCurtain015", "Menus_LoadingCurtain035", "Menus_LoadingCurtain060",
        "Menus_LoadingCurtain085", "Menus_LoadingCurtain100", "Menus_LoadingCurtain085",
        "Menus_LoadingCurtain060", "Menus_LoadingCurtain035", "Menus_LoadingCurtain015",
        "Menus_LoadingCurtain000"};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(titleBeforeCovered) << "the texts wait until the scene is covered";
    EXPECT_FALSE(panel.ActiveSelf()) << "gone once it slid away";
    EXPECT_EQ(run.CurrentSceneName(), "MoveCountLevel6");
}

}  // namespace
}  // namespace menustest
