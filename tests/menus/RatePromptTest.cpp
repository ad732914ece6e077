// The prompt to rate the game: offered once per run on a plain visit to the
// main menu to a player with fifteen levels of one mode behind them, until
// they open the store page from it.
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "progress/Data/GameMode.h"
#include "progress/Data/SceneId.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "tests/menus/MenuRun.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace menustest {
namespace {

namespace SD = Assets::Scripts::SavedData;
using Assets::Scripts::GameModes::GameMode;

// Levels completed with one star, the first `count` of a mode.
void Complete(SD::SavedDataScriptableObject& saved, GameMode mode, int count) {
    SD::GameModesModelController modes(saved);
    const int first = mode == GameMode::Timer ? static_cast<int>(SD::LevelId::TimerLevel1)
                                              : static_cast<int>(SD::LevelId::MoveCountLevel1);
    for (int level = first; level < first + count; ++level) {
        modes.SetLevelProgress(mode, static_cast<SD::LevelId>(level), SD::LevelProgress::OneStar);
    }
}

// Starts the game with that progress already loaded when the main menu opens.
void StartWith(MenuRun& run, int timerLevels, int moveCountLevels, bool rated) {
    run.Start();
    SD::PlayerPrefsWrapper(run.Runtime().Context().preferences).SetRatedGame(rated);
    for (int frame = 0; frame < 600 && !run.Runtime().SavedData().IsLoaded(); ++frame) {
        run.Frames(1);
    }
    Complete(run.Runtime().SavedData(), GameMode::Timer, timerLevels);
    Complete(run.Runtime().SavedData(), GameMode::MoveCount, moveCountLevels);
    ASSERT_TRUE(run.RunUntilScene("MainMenu"));
}

TEST(RatePrompt, IsOfferedOnAPlainVisitAfterFifteenLevelsOfOneModeUntilRated) {
    const struct {
        const char* player;
        int timer;
        int moveCount;
        bool rated;
        bool offered;
    } cases[] = {
        {"fifteen timer levels", 15, 0, false, true},
        {"fifteen move-count levels (the second mode)", 14, 20, false, true},
        {"fourteen of each", 14, 14, false, false},
        {"already rated", 40, 25, true, false},
    };
    for (const auto& player : cases) {
        SCOPED_TRACE(player.player);
        DataFolder data;
        MenuRun::StoreLocale(data.Path(), "en");
        MenuRun run(data.Path());
        StartWith(run, player.timer, player.moveCount, player.rated);
        EXPECT_EQ(run.Find("Rate Game") != nullptr, player.offered);
        EXPECT_EQ(run.Find("Play Menu") != nullptr, !player.offered)
            << "the play menu opens instead of the prompt";
    }
}

TEST(RatePrompt, RatingOpensTheStorePageAndThePromptStaysUntilThePlayerLeaves) {
    DataFolder data;
    MenuRun::StoreLocale(data.Path(), "en");
    MenuRun run(data.Path());
    StartWith(run, 15, 0, false);
    ASSERT_NE(run.Find("Rate Game"), nullptr);
    EXPECT_EQ(run.TextAt("Rate Game/Title/Text"), "Enjoying the game?");
    ASSERT_TRUE(run.Click("Rate Game/Panel/Rate"));
    const auto& opened = run.Runtime().Context().app.OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().rfind("https://", 0), 0u) << opened.front();
    EXPECT_TRUE(SD::PlayerPrefsWrapper(run.Runtime().Context().preferences).RatedGame());
    EXPECT_NE(run.Find("Rate Game"), nullptr) << "the prompt stays until the player leaves it";

    ASSERT_TRUE(run.Click("Tab Bar/Play Tab"));
    EXPECT_EQ(run.Find("Rate Game"), nullptr);
    EXPECT_NE(run.Find("Play Menu"), nullptr);
}

TEST(RatePrompt, IsOfferedAtMostOncePerRun) {
    DataFolder data;
    MenuRun::StoreLocale(data.Path(), "en");
    MenuRun run(data.Path());
    StartWith(run, 15, 0, false);
    ASSERT_NE(run.Find("Rate Game"), nullptr);
    ASSERT_TRUE(run.Click("Tab Bar/Play Tab"));
    // The main menu again in the same run, still not rated: the play menu this time.
    ASSERT_TRUE(run.Runtime().Context().scenes.LoadScene(
        static_cast<int>(Assets::Scripts::SceneLoading::SceneId::MainMenu)));
    run.Frames(60);
    EXPECT_EQ(run.Find("Rate Game"), nullptr);
    EXPECT_NE(run.Find("Play Menu"), nullptr);
    EXPECT_FALSE(SD::PlayerPrefsWrapper(run.Runtime().Context().preferences).RatedGame());
}

}  // namespace
}  // namespace menustest
