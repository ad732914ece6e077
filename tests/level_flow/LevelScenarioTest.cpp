/*
 * Plays small levels through simulated frames and checks the game state, controls, menus, sounds
 * and saved progress along the way. A set of options is turned into a map and run settings, the
 * base test level builds the scene from them, and the scene class adds readers for what is on
 * screen. A test then loads or starts the level, gets past the intro, swipes or presses buttons,
 * and advances frames until an expected state or a frame limit. Durations are written as frame
 * counts at sixty frames a second, so 60 * 5 means five seconds. The default path makes a win two
 * swipes long: NE along the row, then NW to the till.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Character/Character.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/LevelIntro.h"
#include "level/Level/LevelTitle.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Phone/Phone.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "level/Timer/CountdownTimer.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "tests/support/TestLevel.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/InGameMenusManager.h"
#include "ui/Menus/LoseMenu.h"
#include "ui/Menus/QuitInGameMenu.h"
#include "ui/Menus/WinMenu.h"

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::Menus::InGameMenuId;
using levelsupport::Cell;
using levelsupport::GameStateEnum;
using levelsupport::InputDirection;
using levelsupport::LevelMapMaker;
namespace S = Assets::Scripts;
namespace SD = Assets::Scripts::SavedData;

namespace {

// What one small level is made of. The default path is a row of four cells
// running north-east from the start, with the till one cell north-west of
// its end and an item on the third cell:
//
//            till (3,1)
//   (0,0) (1,0) (2,0)=item (3,0)
struct LevelOptions {
    // The level id names the map and also decides the kind of level, as there is no separate mode
    // option. Both the time limits and the move limits go into the map whichever id is chosen.
    SD::LevelId level = SD::LevelId::TimerLevel1;
    bool debug = false;
    bool helpMessagesOff = false;
    std::vector<Cell> path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}};
    Cell start{0, 0};
    std::vector<Cell> items{{2, 0}};
    // Has to be one of the cells in path, or the shopper cannot walk to it. With the defaults a
    // single NE swipe ends at (3,0), having picked up the item at (2,0), and an NW swipe from
    // there reaches the till.
    Cell till{3, 1};
    // The other two limits follow by adding the gap below: three stars up to 30 s, two up to 30 +
    // 10 = 40 s, one up to 40 + 10 = 50 s. That last value is the "0:50" the tests expect on the
    // clock and in the quit menu.
    int threeStarSeconds = 30;
    int secondsBetweenRatings = 10;
    // Each move limit is the highest count that still earns its rating. With limits 1, 1 and 2,
    // one move keeps three stars and a second move drops straight to one star, because it passes
    // the first two limits together.
    int threeStarMoves = 30;
    int twoStarMoves = 40;
    int oneStarMoves = 50;
    // One intro camera track per entry: its rest after the flight, in seconds.
    std::vector<float> trackDelays{1.0f, 0.5f};
};

LevelMapMaker MapOf(const LevelOptions& options) {
    LevelMapMaker map(SD::ToString(options.level));
    map.Walkable(options.path)
        .Shopper(options.start)
        .Till(options.till, true)
        .ThreeStarTime(0, options.threeStarSeconds, options.secondsBetweenRatings)
        .MoveCounts(options.threeStarMoves, options.twoStarMoves, options.oneStarMoves)
        .Debug(options.debug);
    for (const Cell item : options.items) {
        map.Item(item);
    }
    // Each flight is two units long at the intro's speed of one unit a second.
    float x = 0.0f;
    // Tracks are laid end to end with a gap of one unit: the first runs from x = 0 to 2, the
    // second from 3 to 5. An extra entry in trackDelays therefore lengthens the intro by two
    // seconds of flight plus its own rest, which shifts the frame counts used in the intro tests.
    for (const float delay : options.trackDelays) {
        map.CameraTrack({x, 0.0f}, {x + 2.0f, 0.0f}, delay, 15);
        x += 3.0f;
    }
    return map;
}

// Help messages are a setting of the run and not of the map, so this option travels separately
// from the rest.
levelsupport::RunOptions RunOf(const LevelOptions& options) {
    levelsupport::RunOptions run;
    run.helpMessagesOff = options.helpMessagesOff;
    return run;
}

// A level built by the game's builder from the options' map, played the way
// a player plays: swipes go through the run's input event, buttons are pressed.
// What the player sees is read off the built scene's own components.
class LevelFlowScene : public levelsupport::TestLevel {
public:
    // The options are read only while the base class is being constructed and no copy is kept, so
    // changing them afterwards does not alter the level. Each test has to fill them in before it
    // creates the scene.
    explicit LevelFlowScene(const LevelOptions& options = {})
        : TestLevel(MapOf(options), RunOf(options)) {}

    std::string ClockText() const { return Get<S::Timer::CountdownTimer>().timerText->GetText(); }
    std::string MovesText() const {
        return Get<S::ScoreObserver::MoveCountScoreObserver>().moveCountText->GetText();
    }
    // The three stars as a player sees them: "111" is three lit stars.
    std::string LitStars() const {
        // A star counts as lit when its sprite differs from the "not achieved" icon, so a star
        // with some other sprite, or none, would also read as '1'. The digits run from star1 to
        // star3, which makes "100" a one-star rating.
        const auto& bar = Get<S::ScoreObserver::StarRatingProgressBar>();
        std::string lit;
        for (const engine::Image* star : {bar.star1.Get(), bar.star2.Get(), bar.star3.Get()}) {
            lit += star->GetSprite() == bar.starNotAchievedIcon ? '0' : '1';
        }
        return lit;
    }
    bool MenuShown(InGameMenuId id) const {
        switch (id) {
            case InGameMenuId::Win:
                return Get<S::Menus::WinMenu>().GetGameObject().ActiveSelf();
            case InGameMenuId::Lose:
                return Get<S::Menus::LoseMenu>().GetGameObject().ActiveSelf();
            case InGameMenuId::Quit:
                return Get<S::Menus::QuitInGameMenu>().GetGameObject().ActiveSelf();
        }
        // Reached only for an id outside the three cases above, which then counts as not shown.
        return false;
    }
    bool BackgroundShown() const {
        return Get<S::Menus::InGameMenusManager>().background->ActiveSelf();
    }
    bool HintShown() const {
        // The key hint on a desktop, the swipe hint on a touch screen.
        return Get<S::Level::GameControlsUI>().GameControlsUIInUse()->ActiveSelf();
    }
    // The pause button is the one held by the quit button component. Pressing it goes through the
    // button itself, so whether it is interactable matters to the tests that press it early or
    // twice.
    engine::Button& PauseButton() const { return *Get<S::Level::QuitLevelButton>().button; }
    bool PauseButtonInteractable() const { return PauseButton().IsInteractable(); }
    bool InputEnabled() const { return Shopper().IsUserInputEnabled(); }
    bool TitleShown() const { return Get<S::Level::LevelIntro>().levelTitleGUI->ActiveSelf(); }
    std::string Text(const engine::Text* label) const { return label->GetText(); }
    const engine::Text* TitleText() const {
        // Reads the label that the localization event writes to, so the tests see the finished
        // title, with the level number and name filled in.
        return Get<S::Level::LevelTitle>().selectedLevelInfoLocalizedStringEvent->Target().Get();
    }
    const engine::Text* OneStarText() const {
        return Get<S::Menus::QuitInGameMenu>().oneStarRatingText.Get();
    }
    const engine::Text* LoseTitle() const { return Get<S::Menus::LoseMenu>().titleText.Get(); }
    const engine::Text* LoseInfo() const { return Get<S::Menus::LoseMenu>().infoText.Get(); }
    const engine::Text* WinTitle() const { return Get<S::Menus::WinMenu>().titleText.Get(); }
    const engine::Text* PhoneText() const { return Get<S::Phone::Phone>().message.Get(); }
    S::Buttons::OnClickDisableButton& NextLevelButton() const {
        return *Get<S::Menus::WinMenu>().playNextLevelButton;
    }
    // The canvas group is looked up on the same object that holds the option buttons. The result
    // is dereferenced without a check, so the win menu must be built with that component in place.
    const engine::CanvasGroup& WinOptions() const {
        return *Get<S::Menus::WinMenu>()
                    .optionButtons->GetGameObject()
                    .GetComponent<engine::CanvasGroup>();
    }
    S::Timer::CountdownTimer& Clock() const { return Get<S::Timer::CountdownTimer>(); }

    void PressPause() { PauseButton().Press(); }
    // Calls the menu's handler directly instead of pressing a button, unlike PressPause.
    void PressContinue() { Get<S::Menus::QuitInGameMenu>().ContinueGame(); }
};

// Takes the sound's name without its extension and returns how often it has played so far, which
// lets a test detect a sound that is repeated as well as one that is absent.
int Plays(LevelFlowScene& level, const char* file) {
    return level.PlayCount(std::string(file) + ".wav");
}

// Keeps the default path, item and till and changes only the level id and the move limits, so the
// two-swipe route to the till still applies.
LevelOptions MoveCountLevel(int threeStars, int twoStars, int oneStar) {
    LevelOptions options;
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
    // One second has passed here, short of the loading screen's 1.25 s. The 30 frames that follow
    // bring it to 1.5 s, when the title must be up.
    level.Frames(60);
    EXPECT_FALSE(level.TitleShown()) << "the title waits for the loading screen";
    level.Frames(30);
    EXPECT_TRUE(level.TitleShown());
    EXPECT_EQ(level.Text(level.TitleText()), "Level 1: First Shop");
    EXPECT_EQ(Plays(level, "LevelIntro"), 1);

    // Two flights of two seconds, resting one and a half seconds: about 6.8 s.
    level.Frames(60 * 5);
    // By now 60 + 30 + 300 = 390 frames have run, or 6.5 s, just before the intro's end at 1.25 +
    // 2 + 1 + 2 + 0.5 = 6.75 s. Changing the track delays or flight lengths moves this boundary.
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
    ASSERT_TRUE(level.RunIntro());
    EXPECT_LT(level.Context().time.FrameCount(), 60 * 8);
    EXPECT_FALSE(level.TitleShown());
    EXPECT_TRUE(level.HintShown());
    EXPECT_TRUE(level.PauseButtonInteractable());
    EXPECT_TRUE(level.InputEnabled());
    EXPECT_EQ(level.TimeScale(), 1.0f);
    // The intro does not count towards the level time: the clock still reads zero when the
    // controls open.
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
        level.Get<S::Level::LevelIntro>().Stop();
        EXPECT_FALSE(level.TitleShown());
        // Stopping hides the title at once but leaves the state alone until the next frame, so
        // code that calls Stop must not expect the level to be ready straight away.
        EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
        level.Frames(1);
        EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
        // A second Stop must have no effect. The 600 frames are longer than the whole intro, so a
        // flight that was still running in the background would have had time to finish and show
        // itself.
        level.Get<S::Level::LevelIntro>().Stop();
        level.Frames(600);
        EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel) << "nothing more happens";
        EXPECT_EQ(level.Machine().PreviousState(), GameStateEnum::LevelIntro);
    }
}

TEST(Pause, InReadyToStartLevelTheQuitMenuOpensAndContinuingIsReadyAgain) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.PressPause();
    level.PressPause();  // a double tap pauses once
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    // Continuing goes back to the state the pause came from, so the second tap must not replace it
    // with Paused.
    EXPECT_EQ(level.PreviousState(), GameStateEnum::ReadyToStartLevel);
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Quit));
    EXPECT_TRUE(level.BackgroundShown());
    EXPECT_EQ(level.Text(level.OneStarText()), "0:50");
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_FALSE(level.HintShown());
    // The swipe is sent straight to the input event, which works even when input is disabled. It
    // is the shopper's side that has to ignore it.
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
    // The clock at zero and the ready state together show that the swipe made during the pause was
    // dropped, not held back and played on continuing.
    EXPECT_EQ(level.ClockText(), "0:00.0 / 0:50");

    level.Move(InputDirection::NE);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_FALSE(level.HintShown());
}

// A tap that lands between the level's loading and its first frame once paused
// a level whose intro had not begun: the intro then ran under the open menu,
// and its Continue later stepped back into the intro's state mid-play.
TEST(Pause, ThePauseButtonWaitsForTheIntroToEnd) {
    LevelFlowScene level;
    // Load leaves the first frame still to run, unlike Start in the other tests. The press below
    // therefore arrives before the intro has begun, and Frames(1) then lets it begin.
    level.Load();
    level.PressPause();
    level.Frames(1);
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);
    EXPECT_FALSE(level.MenuShown(InGameMenuId::Quit));
    // The second press comes while the intro is running, so both moments are covered: before the
    // first frame and after it.
    level.PressPause();
    level.Frames(60);
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro);

    ASSERT_TRUE(level.RunIntro());
    level.PressPause();
    EXPECT_EQ(level.State(), GameStateEnum::Paused) << "ready to start, the button works";
}

TEST(Pause, InPlayingTheClockStandsStillAndContinuesFromWhereItStopped) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    ASSERT_EQ(level.State(), GameStateEnum::Playing);
    level.Frames(60);
    const std::string atPause = level.ClockText();
    const int messages = Plays(level, "TextMessage");
    // Both messages come from the one swipe: play begins with it, and it passes the list's only
    // item on the way to (3,0).
    EXPECT_EQ(messages, 2) << "the intro message, then the reminder once the list is complete";

    level.PressPause();
    // A full minute of frames, longer than the 50 s limit. If the clock ran during the pause, the
    // level would be lost before continuing.
    level.Frames(60 * 60);
    EXPECT_EQ(level.ClockText(), atPause);
    level.PressContinue();
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_EQ(level.TimeScale(), 1.0f);
    level.Frames(30);
    EXPECT_GT(level.Clock().TimeTakenInSeconds(), 0.0);
    EXPECT_NE(level.ClockText(), atPause);
    // Only the swipe, the 60 frames before the pause and the 30 after it may count, which stays
    // well under three seconds.
    EXPECT_LT(level.Clock().TimeTakenInSeconds(), 3.0) << "the paused minute did not count";
    EXPECT_EQ(Plays(level, "TextMessage"), messages) << "the intro message is shown once";
}

TEST(Pause, DuringARandomPickerContinuingReturnsToThePicker) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    // The state is set directly on the machine, since nothing in this small level opens a picker.
    level.Machine().SetState(GameStateEnum::RandomPicker);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_FALSE(level.Clock().IsTimerRunning());
    EXPECT_FALSE(level.Get<S::Phone::Phone>().IsShowingMessage());
    level.PressPause();
    level.PressContinue();
    EXPECT_EQ(level.State(), GameStateEnum::RandomPicker);
    // The picker holds time still just as the pause does. Continuing must therefore restore the
    // picker's own settings and not simply set the time scale back to 1 and enable input, as it
    // does when returning to play.
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    level.Machine().SetState(GameStateEnum::Playing);
    EXPECT_TRUE(level.Clock().IsTimerRunning());
    EXPECT_TRUE(level.InputEnabled());
}

TEST(TimerLevel, TheClockPassingTheOneStarTimeLosesTheLevel) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);  // every item, but not at the till
    // The one-star time is 50 s, and the limit of 55 s leaves room for the clock starting only
    // with the first move. Without such a limit a clock that never ran out would hang the test.
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Lose, 60 * 55));
    EXPECT_EQ(level.ClockText(), "---- / ----");
    EXPECT_GT(level.Clock().TimeTakenInSeconds(), 49.9);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_FALSE(level.PauseButtonInteractable());
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Lose));
    EXPECT_EQ(level.LitStars(), "000");
    EXPECT_EQ(Plays(level, "LevelFailed"), 1);
    // Frames still advance while the time scale is 0, and the menu's texts are read only after a
    // few of them. The other tests that check menu texts wait in the same way.
    level.Frames(3);
    EXPECT_EQ(level.Text(level.LoseTitle()), "Time's up!");
    EXPECT_EQ(level.Text(level.LoseInfo()),
              "You collected everything, but you did not reach the till.");
    EXPECT_EQ(level.Saves(), 0) << "a lost level saves nothing";
}

TEST(MoveCountLevel, ASwipeIntoAWallCostsNoMoveAndStartsNothing) {
    LevelFlowScene level(MoveCountLevel(30, 40, 50));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    EXPECT_EQ(level.MovesText(), "0 / 50");
    // SE from the start leads to (0,-1), which is not on the path. The shopper stays put, so the
    // swipe neither counts as a move nor starts play.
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
    // Swipe is used here because Move would wait until the shopper stands still, and the checks
    // below need the moment when the last move is counted but not yet finished.
    level.Swipe(InputDirection::SW);
    level.Frames(2);
    EXPECT_EQ(level.MovesText(), "2 / 2");
    EXPECT_FALSE(level.InputEnabled()) << "no move after the last one";
    EXPECT_EQ(level.State(), GameStateEnum::Playing) << "the last move may still end at the till";
    // The loss is decided only when the shopper stops, and the SW swipe leads back along the row,
    // away from the till. Deciding it when the count reaches the limit would take away wins such
    // as the one in the next test.
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Lose, 120));
    EXPECT_FALSE(level.Shopper().IsMoving());
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Lose));
    level.Frames(3);
    EXPECT_EQ(level.Text(level.LoseTitle()), "Out of moves!");
    EXPECT_EQ(level.Text(level.LoseInfo()),
              "You collected everything, but you did not reach the till.");
}

TEST(MoveCountLevel, TheLastAllowedMoveEndingAtTheTillWinsWithAtLeastOneStar) {
    LevelFlowScene level(MoveCountLevel(1, 1, 2));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    EXPECT_EQ(level.LitStars(), "111");
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    // The last allowed move starts a wait that ends in a loss if the till is not reached. Two more
    // seconds give that wait time to finish, so a late switch from Win to Lose would be caught.
    level.Frames(120);
    EXPECT_EQ(level.State(), GameStateEnum::Win) << "the move counter's wait does nothing";
    // Two moves pass the three-star and two-star limits, both 1, and just meet the one-star limit
    // of 2.
    EXPECT_EQ(level.LitStars(), "100");
    SD::GameModesModelController modes(level.Runtime().SavedData());
    EXPECT_EQ(
        modes.GetLevelProgressModel(GameMode::MoveCount, SD::LevelId::MoveCountLevel1)->Progress,
        SD::LevelProgress::OneStar);
}

// The 300 frames after the win give a second save or a repeated sound time to appear, so the
// counts of one below cover more than the first moment of the win.
TEST(Win, RunsTheLevelCompleteTasksAndSavesExactlyOnce) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    level.Frames(300);
    EXPECT_EQ(level.Saves(), 1);
    EXPECT_EQ(level.TimeScale(), 0.0f);
    EXPECT_FALSE(level.PauseButtonInteractable());
    EXPECT_FALSE(level.InputEnabled());
    EXPECT_EQ(level.LitStars(), "111");
    EXPECT_EQ(Plays(level, "LevelComplete"), 1);

    // The menu offers the next level.
    EXPECT_TRUE(level.MenuShown(InGameMenuId::Win));
    EXPECT_TRUE(level.NextLevelButton().GetGameObject().ActiveSelf());
    EXPECT_TRUE(level.NextLevelButton().IsInteractable());

    // What the player keeps.
    const auto read =
        SD::SavedDataLoader::ReadSavedDataFile(level.Runtime().SavedData().Constants());
    // An assertion that ends the test, because the lines below dereference the model, which is
    // only good to use if the file was loaded.
    ASSERT_EQ(read.outcome, SD::SavedDataLoader::FileRead::Outcome::Loaded);
    const auto& saved = read.model->GameModesModel;
    // Saving happens after the next level has been selected, so the file already points to the
    // level that the next-level button will load.
    EXPECT_EQ(saved.SelectedLevel, SD::LevelId::TimerLevel2);
    // Game modes, levels and achievements are picked by position, so reordering one of these lists
    // changes what is being checked here.
    EXPECT_EQ(saved.GameModes[0].LevelsProgress[0].Progress, SD::LevelProgress::ThreeStar);
    EXPECT_EQ(saved.GameModes[0].LevelsProgress[1].Progress, SD::LevelProgress::ZeroStars);
    EXPECT_EQ(read.model->AchievementsModel.AchievementModels[0].Progress, 1);
    EXPECT_EQ(read.model->AchievementsModel.AchievementModels[7].Progress, 1);
}

// Entering the intro state in debug mode enters the ready state from within. The inner change
// finishes first and the outer one then records the intro as current, so controls and input are
// those of a ready level while State() says LevelIntro. That is why this test swipes right after
// Start instead of waiting out the intro.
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
    // The ready state was overwritten as the current one, so play is recorded as coming from the
    // intro.
    EXPECT_EQ(level.PreviousState(), GameStateEnum::LevelIntro);

    // Winning in debug mode ends the application without menus or saving.
    level.Swipe(InputDirection::NW);
    level.Frames(60);
    EXPECT_TRUE(level.Context().app.QuitRequested());
    EXPECT_FALSE(level.MenuShown(InGameMenuId::Win));
    EXPECT_EQ(level.Saves(), 0);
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
    // The phone is switched off as a whole object, and the level must still be winnable without
    // it.
    EXPECT_FALSE(level.Get<S::Phone::Phone>().GetGameObject().ActiveSelf());
    EXPECT_EQ(Plays(level, "TextMessage"), 0);
}

TEST(PhoneMessages, TheIntroMessageGivesWayToTheCheckoutReminder) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Swipe(InputDirection::NE);
    // Two frames into the move the shopper has not yet reached the item at (2,0), so the first
    // message is still the one on show.
    level.Frames(2);
    EXPECT_EQ(level.Text(level.PhoneText()),
              "Hey! Can you pick up some things from the store for me?");
    // The item is collected on the way, before the shopper stops at (3,0). The reminder replaces
    // the first message even though that one has not had its six seconds.
    ASSERT_TRUE(level.RunUntil([&] { return !level.Shopper().IsMoving(); }, 120));
    level.Frames(1);
    EXPECT_EQ(level.Text(level.PhoneText()), "Got everything? Time to head to the till!");
    level.Frames(60 * 7);
    EXPECT_FALSE(level.Get<S::Phone::Phone>().IsShowingMessage())
        << "a message lasts about six seconds";
}

TEST(MoveCountLevel, LosingWithItemsMissingSaysSo) {
    LevelOptions options = MoveCountLevel(1, 1, 1);
    // Adds a side cell north-west of (1,0). The item moves there, and the only allowed move goes
    // NE along the row, so it ends with the item still missing.
    options.path.push_back({1, 1});
    options.items = {{1, 1}};  // off the way to the till
    LevelFlowScene level(options);
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Lose, 60));
    level.Frames(3);
    // The title gives the reason for the loss, which is the same as when the list is complete.
    // Only the info line tells the two cases apart.
    EXPECT_EQ(level.Text(level.LoseTitle()), "Out of moves!");
    EXPECT_EQ(level.Text(level.LoseInfo()), "You did not collect every item on the list.");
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
    // One row for each outcome: a further level, a prize to collect, and the last screen. The
    // option buttons stay usable only in the first, and only the prize changes the title.
    const Case cases[] = {
        {SD::LevelId::TimerLevel1, true, false, false, true, "Level complete!"},
        {SD::LevelId::TimerLevel7, false, true, false, false, "Prize unlocked!"},
        {SD::LevelId::TimerLevel40, false, false, true, false, "Level complete!"},
    };
    for (const Case& c : cases) {
        // Each row gets its own options and scene, so the save count starts from zero and the
        // expected value is one in each.
        LevelOptions options;
        options.level = c.level;
        LevelFlowScene level(options);
        level.Start();
        ASSERT_TRUE(level.RunIntro());
        level.Move(InputDirection::NE);
        level.Swipe(InputDirection::NW);
        ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
        level.Frames(3);
        // The next-level button must be both active and interactable to count as offered. The
        // prize and end buttons are checked only for being active.
        const auto shown = [](const Assets::Scripts::Buttons::OnClickDisableButton* button) {
            return button->GetGameObject().ActiveSelf() && button->IsInteractable();
        };
        const std::string name = SD::ToString(c.level);
        EXPECT_EQ(shown(&level.NextLevelButton()), c.nextLevel) << name;
        EXPECT_EQ(level.Get<S::Menus::WinMenu>().prizeUnlockedButton->GetGameObject().ActiveSelf(),
                  c.prize)
            << name;
        EXPECT_EQ(level.Get<S::Menus::WinMenu>().theEndSceneButton->GetGameObject().ActiveSelf(),
                  c.theEnd)
            << name;
        EXPECT_EQ(level.WinOptions().Interactable(), c.options) << name;
        EXPECT_EQ(level.Text(level.WinTitle()), c.title) << name;
        EXPECT_EQ(level.Saves(), 1) << name;
    }
}

TEST(InGameMenus, TheNextLevelButtonLoadsTheLevelTheTasksSelected) {
    LevelFlowScene level;
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.Move(InputDirection::NE);
    level.Swipe(InputDirection::NW);
    ASSERT_TRUE(level.RunUntilState(GameStateEnum::Win, 120));
    level.Get<S::Menus::WinMenu>().GoToNextLevel();
    // The name matches the selected level's id, since a level's map is named after it. Loading
    // spans several frames, so the scene is awaited with a limit of ten seconds.
    ASSERT_TRUE(level.RunUntil([&] { return level.CurrentSceneName() == "TimerLevel2"; }, 600));
}

TEST(InGameMenus, GoingToTheMainMenuFromThePauseMenuTellsItWhichMenuToOpen) {
    LevelFlowScene level;
    // Loading needs a scene with this name to exist. It is listed before the level starts, and an
    // empty one is enough because only the scene's name is checked.
    level.ListEmptyScene("MainMenu");
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    level.PressPause();
    level.Get<S::Menus::InGameMenusManager>().OpenSelectGameModeMenu();
    // The argument is stored in the session as soon as the menu is asked for, while the level is
    // still the running scene. Setting it only after the load would be too late for a main menu
    // that reads it on opening.
    EXPECT_EQ(level.Runtime().Session().MainMenuLaunchArgument(),
              Assets::Scripts::Data::MainMenuLaunchArgumentEnum::OpenSelectGameModeMenu);
    ASSERT_TRUE(level.RunUntil([&] { return level.CurrentSceneName() == "MainMenu"; }, 600));
}
