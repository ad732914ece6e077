/*
 * Plays short levels to a win and checks what the win menu then shows. Each case may store an
 * earlier best, swipes the level to its end and compares the menu's stars, sprite and two texts
 * with what the case expects. The cases come from one table at the end, and the swipe lists they
 * share stand just above it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Image.h"
#include "level/GameState/GameStateEnum.h"
#include "level/Timer/CountdownTimer.h"
#include "progress/SavedData/GameModesModelController.h"
#include "tests/scenes/LevelScenario.h"
#include "ui/Menus/WinMenu.h"

namespace scenestest {
namespace {

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::SavedData::LevelId;
using Assets::Scripts::SavedData::LevelProgress;
using D = InputDirection;

struct Win {
    const char* scene;
    GameMode mode;
    LevelId level;
    // Empty leaves the saved data untouched, which is a different case from storing ZeroStars.
    std::optional<LevelProgress> bestBefore;
    // Waited between the first swipe and the second; in TimerLevel1, ten seconds here bring three
    // stars down to two.
    float secondsAfterFirstMove;
    std::vector<D> moves;
    int stars;
    const char* result;  // without the time, which the clock decides
    const char* best;
};

class WinMenuResult : public testing::TestWithParam<Win> {};

// The menu must read the best before the level-complete tasks record this win.
TEST_P(WinMenuResult, ShowsTheStarsTheTimeOrMovesAndHowTheyCompareWithTheBest) {
    const Win& win = GetParam();
    LevelScenario level(win.scene);
    if (win.bestBefore) {
        // Stored before the level is played, so that the menu finds it as the earlier best.
        Assets::Scripts::SavedData::GameModesModelController(level.Runtime().SavedData())
            .SetLevelProgress(win.mode, win.level, *win.bestBefore);
    }
    ASSERT_TRUE(level.WaitUntilReady());
    // The first swipe goes alone so that the wait falls after it. A case needs at least one move.
    level.Swipe(win.moves.front());
    level.Seconds(win.secondsAfterFirstMove);
    level.Swipes({win.moves.begin() + 1, win.moves.end()});
    ASSERT_EQ(level.State(), GameStateEnum::Win);
    level.Frames(2);  // the texts arrive

    const auto* menu = level.Component<Assets::Scripts::Menus::WinMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->StarsEarned(), win.stars);
    ASSERT_NE(menu->earnedStarsImage.Get(), nullptr);
    // The sprites are indexed by star count, so three stars need a fourth entry.
    EXPECT_EQ(menu->earnedStarsImage->GetSprite(),
              menu->earnedStarsSprites[static_cast<size_t>(win.stars)]);
    std::string result = win.result;
    // The clock is looked up in both modes but read only in Timer mode; a move count result is
    // compared as it stands.
    if (const auto* clock = level.Component<Assets::Scripts::Timer::CountdownTimer>();
        win.mode == GameMode::Timer) {
        result +=
            Assets::Scripts::Timer::CountdownTimer::FormatElapsed(clock->TimeTakenInSeconds());
    }
    EXPECT_EQ(menu->playerResultText->CurrentText(), result);
    EXPECT_EQ(menu->bestResultText->CurrentText(), win.best);
    EXPECT_TRUE(menu->playerResult->ActiveInHierarchy());
}

const std::vector<D> kTimerLevel1 = {D::SE, D::SW, D::NW, D::SW};
const std::vector<D> kMoveCountLevel1 = {D::SE, D::NE, D::SW, D::NW};

// No best and a lower best both read as new, equal stars as good as the best, and fewer stars show
// the best itself.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinMenuResult,
    testing::Values(
        Win{"TimerLevel1", GameMode::Timer, LevelId::TimerLevel1, std::nullopt, 0.0f, kTimerLevel1,
            3, "Time: ", "New best!"},
        Win{"TimerLevel1", GameMode::Timer, LevelId::TimerLevel1, LevelProgress::TwoStar, 0.0f,
            kTimerLevel1, 3, "Time: ", "New best!"},
        Win{"TimerLevel1", GameMode::Timer, LevelId::TimerLevel1, LevelProgress::ThreeStar, 0.0f,
            kTimerLevel1, 3, "Time: ", "As good as your best"},
        Win{"TimerLevel1", GameMode::Timer, LevelId::TimerLevel1, LevelProgress::ThreeStar, 10.0f,
            kTimerLevel1, 2, "Time: ", "Your best: \u2605\u2605\u2605"},
        Win{"MoveCountLevel1", GameMode::MoveCount, LevelId::MoveCountLevel1,
            LevelProgress::ZeroStars, 0.0f, kMoveCountLevel1, 3, "Moves: 4", "New best!"}),
    [](const auto& info) {
        // TimerLevel1 comes four times and test names must be unique, so the index is added:
        // TimerLevel1_0 to TimerLevel1_3, then MoveCountLevel1_4.
        return std::string(info.param.scene) + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace scenestest
