// The loading screen between scenes: one screen in the menus and in the
// levels, in the colours and with the picture of the supermarket chosen.
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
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

}  // namespace
}  // namespace menustest
