#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "level/Character/Character.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Level/LevelIntro.h"
#include "level/Phone/Phone.h"
#include "level/Timer/CountdownTimer.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "tests/level_flow/LevelFlowScene.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Menus/InGameMenusManager.h"
#include "ui/Menus/WinMenu.h"

using Assets::Scripts::Menus::InGameMenuId;
using levelflow::GameMode;
using levelflow::GameStateEnum;
using levelflow::InputDirection;
using levelflow::LevelFlowScene;
using levelflow::LevelOptions;
namespace SD = Assets::Scripts::SavedData;

namespace {

int Plays(const LevelFlowScene& level, const char* file) {
    return level.context.audio.SilentModel()->PlayCount(std::string(file) + ".wav");
}

LevelOptions MoveCountLevel(int threeStars, int twoStars, int oneStar) {
    LevelOptions options;
    options.mode = GameMode::MoveCount;
    options.level = SD::LevelId::MoveCountLevel1;
    options.threeStarMoves = threeStars;
    options.twoStarMoves = twoStars;
    options.oneStarMoves = oneStar;
    return options;
}

}  // namespace

TEST(LevelIntro, LettingItRunLocksTheControlsThenReachesReadyToStart) {
    LevelFlowScene level;
    level.Start();
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
    EXPECT_FALSE(level.HintShown());
    EXPECT_FALSE(level.PauseButtonInteractable());
    EXPECT_FALSE(level.InputEnabled());
    level.Frames(60);
    EXPECT_FALSE(level.TitleShown()) << "the title waits for the loading screen";
    level.Frames(30);
    EXPECT_TRUE(level.TitleShown());
    EXPECT_EQ(level.Text(level.titleText), "Level 1: First steps");
    EXPECT_EQ(Plays(level, "level_intro"), 1);

    // Two flights of two seconds, resting one and a half seconds: about 6.8 s.
    level.Frames(60 * 5);
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
    ASSERT_TRUE(level.RunIntro());
    EXPECT_LT(level.context.time.FrameCount(), 60 * 8);
    EXPECT_FALSE(level.TitleShown());
    EXPECT_TRUE(level.HintShown());
    EXPECT_TRUE(level.PauseButtonInteractable());
    EXPECT_TRUE(level.InputEnabled());
    EXPECT_EQ(level.TimeScale(), 1.0f);
    EXPECT_EQ(level.ClockText(), "0:00.0 / 0:50");
}

TEST(LevelIntro, SkippingItReachesReadyToStartOneFrameLaterAndWorksOnce) {
    struct Case {
        int framesBeforeSkip;
        bool titleWasShown;
    };
    // During the loading screen's 1.25 s, and during the second flight.
    for (const Case c : {Case{30, false}, Case{60 * 5, true}}) {
        LevelFlowScene level;
        level.Start();
        level.Frames(c.framesBeforeSkip);
        EXPECT_EQ(level.TitleShown(), c.titleWasShown);
        level.intro->Stop();
        EXPECT_FALSE(level.TitleShown());
        EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
        level.Frames(1);
        EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
        level.intro->Stop();
        level.Frames(600);
        EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel) << "nothing more happens";
        EXPECT_EQ(level.machine->PreviousState(), GameStateEnum::LevelIntro);
    }
}

TEST(Pause, InReadyToStartLevelTheQuitMenuOpensAndContinuingIsReadyAgain) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.PressPause();
    level.PressPause();  // a double tap pauses once
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    EXPECT_EQ(level.PreviousState(), GameStateEnum::ReadyToStartLevel);
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Quit));
    EXPECT_TRUE(level.BackgroundShown());
    EXPECT_EQ(level.Text(level.oneStarText), "0:50");
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_FALSE(level.HintShown());
    level.Swipe(InputDirection::NE);
    level.Frames(60);
    EXPECT_EQ(level.State(), GameStateEnum::Paused) << "a swipe while paused does nothing";

    level.PressContinue();
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
    EXPECT_FALSE(level.MenuShown(InGameMenuId::Quit));
    EXPECT_FALSE(level.BackgroundShown());
    EXPECT_TRUE(level.HintShown());
    EXPECT_TRUE(level.InputEnabled());
    EXPECT_EQ(level.TimeScale(), 1.0f);
    EXPECT_EQ(level.ClockText(), "0:00.0 / 0:50");

    level.Move(InputDirection::NE);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_FALSE(level.HintShown());
}

TEST(Pause, InPlayingTheClockStandsStillAndContinuesFromWhereItStopped) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    ASSERT_EQ(level.State(), GameStateEnum::Playing);
    level.Frames(60);
    const std::string atPause = level.ClockText();
    const int messages = Plays(level, "text_message");
    EXPECT_EQ(messages, 2) << "the intro message, then the reminder once the list is complete";

    level.PressPause();
    level.Frames(60 * 60);
    EXPECT_EQ(level.ClockText(), atPause);
    level.PressContinue();
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_EQ(level.TimeScale(), 1.0f);
    level.Frames(30);
    EXPECT_GT(level.clock->TimeTakenInSeconds(), 0.0);
    EXPECT_NE(level.ClockText(), atPause);
    EXPECT_LT(level.clock->TimeTakenInSeconds(), 3.0) << "the paused minute did not count";
    EXPECT_EQ(Plays(level, "text_message"), messages) << "the intro message is shown once";
}

TEST(Pause, DuringARandomPickerContinuingReturnsToThePicker) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.machine->SetState(GameStateEnum::RandomPicker);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_FALSE(level.clock->IsTimerRunning());
    EXPECT_FALSE(level.phone->IsShowingMessage());
    level.PressPause();
    level.PressContinue();
    EXPECT_EQ(level.State(), GameStateEnum::RandomPicker);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    level.machine->SetState(GameStateEnum::Playing);
    EXPECT_TRUE(level.clock->IsTimerRunning());
    EXPECT_TRUE(level.InputEnabled());
}

TEST(TimerLevel, TheClockPassingTheOneStarTimeLosesTheLevel) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);  // every item, but not at the till
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Lose, 60 * 55));
    EXPECT_EQ(level.ClockText(), "---- / ----");
    EXPECT_GT(level.clock->TimeTakenInSeconds(), 49.9);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_FALSE(level.PauseButtonInteractable());
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Lose));
    EXPECT_EQ(level.LitStars(), "000");
    EXPECT_EQ(Plays(level, "level_failed"), 1);
    level.Frames(3);
    EXPECT_EQ(level.Text(level.loseTitle), "Time's up!");
    EXPECT_EQ(level.Text(level.loseInfo), "You did not reach the till.");
    EXPECT_EQ(level.saves, 0) << "a lost level saves nothing";
}

TEST(MoveCountLevel, ASwipeIntoAWallCostsNoMoveAndStartsNothing) {
    LevelFlowScene level(MoveCountLevel(30, 40, 50));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    EXPECT_EQ(level.MovesText(), "0 / 50");
    level.Move(InputDirection::SE);
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
    EXPECT_EQ(level.MovesText(), "0 / 50");
    level.Move(InputDirection::NE);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_EQ(level.MovesText(), "1 / 50");
}

TEST(MoveCountLevel, TheLastAllowedMoveEndingAwayFromTheTillLosesOnceTheShopperStops) {
    LevelFlowScene level(MoveCountLevel(1, 1, 2));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.Swipe(InputDirection::SW);
    level.Frames(2);
    EXPECT_EQ(level.MovesText(), "2 / 2");
    EXPECT_FALSE(level.InputEnabled()) << "no move after the last one";
    EXPECT_EQ(level.State(), GameStateEnum::Playing) << "the last move may still end at the till";
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Lose, 120));
    EXPECT_FALSE(level.Shopper().IsMoving());
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Lose));
    level.Frames(3);
    EXPECT_EQ(level.Text(level.loseTitle), "Out of moves!");
    EXPECT_EQ(level.Text(level.loseInfo), "You did not reach the till.");
}

TEST(MoveCountLevel, TheLastAllowedMoveEndingAtTheTillWinsWithAtLeastOneStar) {
    LevelFlowScene level(MoveCountLevel(1, 1, 2));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    EXPECT_EQ(level.LitStars(), "111");
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    level.Frames(120);
    EXPECT_EQ(level.State(), GameStateEnum::Win) << "the move counter's wait does nothing";
    EXPECT_EQ(level.LitStars(), "100");
    SD::GameModesModelController modes(level.savedData);
    EXPECT_EQ(
        modes.GetLevelProgressModel(GameMode::MoveCount, SD::LevelId::MoveCountLevel1)->Progress,
        SD::LevelProgress::OneStar);
}

TEST(Win, RunsTheLevelCompleteTasksAndSavesExactlyOnce) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    level.Frames(300);
    EXPECT_EQ(level.saves, 1);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.PauseButtonInteractable());
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_EQ(level.LitStars(), "111");
    EXPECT_EQ(Plays(level, "level_complete"), 1);

    // The menu offers the next level.
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Win));
    EXPECT_TRUE(level.nextLevelButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(level.nextLevelButton->IsInteractable());

    // What the player keeps.
    const auto read = SD::SavedDataLoader::ReadSavedDataFile(level.savedData.Constants());
    ASSERT_EQ(read.outcome, SD::SavedDataLoader::FileRead::Outcome::Loaded);
    const auto& saved = read.model->GameModesModel;
    EXPECT_EQ(saved.SelectedLevel, SD::LevelId::TimerLevel2);
    EXPECT_EQ(saved.GameModes[0].LevelsProgress[0].Progress, SD::LevelProgress::ThreeStar);
    EXPECT_EQ(saved.GameModes[0].LevelsProgress[1].Progress, SD::LevelProgress::ZeroStars);
    EXPECT_EQ(read.model->AchievementsModel.AchievementModels[0].Progress, 1);
    EXPECT_EQ(read.model->AchievementsModel.AchievementModels[7].Progress, 1);
}

TEST(DebugMode, TheIntroStateEntersReadyToStartFromInsideItsOwnEntry) {
    LevelOptions options;
    options.debug = true;
    LevelFlowScene level(options);
    level.Start();
    // The nested entry ran completely, but the intro was recorded as current.
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
    EXPECT_TRUE(level.InputEnabled());
    EXPECT_TRUE(level.HintShown());
    EXPECT_EQ(level.TimeScale(), 1.0f);

    level.Move(InputDirection::NE);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_EQ(level.PreviousState(), GameStateEnum::LevelIntro);

    // Winning in debug mode ends the application without menus or saving.
    level.Swipe(InputDirection::NW);
    level.Frames(60);
    EXPECT_TRUE(level.context.app.QuitRequested());
    EXPECT_FALSE(level.MenuShown(InGameMenuId::Win));
    EXPECT_EQ(level.saves, 0);
}

TEST(PhoneMessages, SwitchedOffTheLevelHasNoPhoneAndPlaysOn) {
    LevelOptions options;
    options.helpMessagesOff = true;
    LevelFlowScene level(options);
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    EXPECT_FALSE(level.phone->GetGameObject().ActiveSelf());
    EXPECT_EQ(Plays(level, "text_message"), 0);
}

TEST(PhoneMessages, TheIntroMessageGivesWayToTheCheckoutReminder) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Swipe(InputDirection::NE);
    level.Frames(2);
    EXPECT_EQ(level.Text(level.phoneText), "Can you pick up some things?");
    ASSERT_TRUE(level.driver.RunUntil([&] { return !level.Shopper().IsMoving(); }, 120));
    level.Frames(1);
    EXPECT_EQ(level.Text(level.phoneText), "Are you at the till yet?");
    level.Frames(60 * 7);
    EXPECT_FALSE(level.phone->IsShowingMessage()) << "a message lasts about six seconds";
}

TEST(MoveCountLevel, LosingWithItemsMissingSaysSo) {
    LevelOptions options = MoveCountLevel(1, 1, 1);
    options.path.push_back({1, 1});
    options.items = {{1, 1}};  // off the way to the till
    LevelFlowScene level(options);
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Lose, 60));
    level.Frames(3);
    EXPECT_EQ(level.Text(level.loseTitle), "Out of moves!");
    EXPECT_EQ(level.Text(level.loseInfo), "You did not collect every item.");
}

TEST(Win, TheMenuOffersOnlyWhatTheTasksDecided) {
    struct Case {
        SD::LevelId level;
        bool nextLevel;
        bool prize;
        bool theEnd;
        bool options;
        const char* title;
    };
    const Case cases[] = {
        {SD::LevelId::TimerLevel1, true, false, false, true, ""},
        {SD::LevelId::TimerLevel7, false, true, false, false, "Prize unlocked!"},
        {SD::LevelId::TimerLevel40, false, false, true, false, ""},
    };
    for (const Case& c : cases) {
        LevelOptions options;
        options.level = c.level;
        LevelFlowScene level(options);
        level.Start();
        ASSERT_TRUE(level.RunIntro());
        level.Move(InputDirection::NE);
        level.Swipe(InputDirection::NW);
        ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
        level.Frames(3);
        const auto shown = [](const Assets::Scripts::Buttons::OnClickDisableButton* button) {
            return button->GetGameObject().ActiveSelf() && button->IsInteractable();
        };
        const std::string name = SD::ToString(c.level);
        EXPECT_EQ(shown(level.nextLevelButton), c.nextLevel) << name;
        EXPECT_EQ(level.prizeButton->GetGameObject().ActiveSelf(), c.prize) << name;
        EXPECT_EQ(level.theEndButton->GetGameObject().ActiveSelf(), c.theEnd) << name;
        EXPECT_EQ(level.winOptions->Interactable(), c.options) << name;
        EXPECT_EQ(level.Text(level.winTitle), c.title) << name;
        EXPECT_EQ(level.saves, 1) << name;
    }
}

TEST(InGameMenus, TheNextLevelButtonLoadsTheLevelTheTasksSelected) {
    LevelFlowScene level;
    level.AddLoadableScene(Assets::Scripts::SceneLoading::SceneId::TimerLevel2, "TimerLevel2");
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    level.winMenu->GoToNextLevel();
    ASSERT_TRUE(
        level.driver.RunUntil([&] { return level.CurrentSceneName() == "TimerLevel2"; }, 600));
}

TEST(InGameMenus, GoingToTheMainMenuFromThePauseMenuTellsItWhichMenuToOpen) {
    LevelFlowScene level;
    level.AddLoadableScene(Assets::Scripts::SceneLoading::SceneId::MainMenu, "MainMenu");
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.PressPause();
    level.menus->OpenSelectGameModeMenu();
    EXPECT_EQ(level.session.MainMenuLaunchArgument(),
              Assets::Scripts::Data::MainMenuLaunchArgumentEnum::OpenSelectGameModeMenu);
    ASSERT_TRUE(level.driver.RunUntil([&] { return level.CurrentSceneName() == "MainMenu"; }, 600));
}
