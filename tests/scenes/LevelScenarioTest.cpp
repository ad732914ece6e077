/*
 * Plays levels from the shipped content headless and checks the state the player ends up in and
 * what is left in the data folder. The parameterized suite feeds a recorded replay to a
 * LevelScenario, runs it to the end and reads the save file back into a fresh
 * SavedDataScriptableObject, so progress, prizes and achievements are judged from disk. The single
 * tests drive one rule at a time with swipes, taps and focus changes, mostly after waiting for the
 * intro to end, because play starts only from the ready state. Time moves by frames of 1/60
 * second, so clock checks count game time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/app/AppServices.h"
#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/Character/Character.h"
#include "level/GameState/GameStateEnum.h"
#include "level/Items/ItemImageHolder.h"
#include "level/Items/ItemManager.h"
#include "level/Items/ItemsManagerUI.h"
#include "level/Level/LevelIntro.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "level/Timer/CountdownTimer.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "scenes/Replay.h"
#include "tests/scenes/LevelScenario.h"
#include "ui/Menus/WinMenu.h"

namespace scenestest {
namespace {

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::SavedData::LevelId;
using Assets::Scripts::SavedData::LevelProgress;
using Assets::Scripts::SavedData::PrizeId;
using D = InputDirection;

std::string ReplayOf(const std::string& scene) {
    return std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/levels/replays/" + scene + ".replay.json";
}

// What a later run of the game finds in the data folder.
Assets::Scripts::SavedData::SavedDataModel SavedFile(const std::filesystem::path& dataDir) {
    // Reads the file through the game's own loader, from the same folder the scenario was given,
    // so the test depends on no second idea of the file format.
    const auto read = Assets::Scripts::SavedData::SavedDataLoader::ReadSavedDataFile(
        Assets::Scripts::SavedData::SavedDataConstants::ForDataFolder(dataDir));
    // A failed read marks the test as failed with the loader's reason but does not stop it: the
    // ASSERT macros cannot be used in a function that returns a value. The default model below
    // keeps the caller running without touching an empty optional.
    EXPECT_TRUE(read.model) << read.reason;
    return read.model.value_or(Assets::Scripts::SavedData::SavedDataModel{});
}

// One row of the replay suite: what to play and what the save must hold afterwards. The prize has
// a default so that rows without one can leave it out.
struct ShippedReplay {
    const char* scene;
    LevelId level;
    LevelId next;  // the level the win moves on to; the level itself for the mode's last one
    GameMode mode;
    std::optional<PrizeId> prize = std::nullopt;  // the prize the level unlocks
};

// A first win with three stars moves the mode's three-star achievement on.
// The one- and two-star ones (and the first-level one) move only when the level
// was open before the win: on a new save that is only each mode's level 1; the
// others are played here straight from the command line while still locked.
void ExpectFirstThreeStarWinAchievements(
    Assets::Scripts::SavedData::SavedDataScriptableObject& saved, LevelId level, GameMode mode) {
    using Assets::Scripts::SavedData::AchievementId;
    const Assets::Scripts::SavedData::AchievementsModelController achievements(saved);
    // There are two modes here, so everything that is not Timer is expected to move the MoveCount
    // achievements.
    const bool timer = mode == GameMode::Timer;
    const bool first = level == LevelId::TimerLevel1 || level == LevelId::MoveCountLevel1;
    // Expected progress by achievement; the bool entries turn into 0 or 1. TimerLevel1 expects 1
    // for the first-level achievement and for the Timer ones of one, two and three stars, and 0
    // for the other four. TimerLevel5 expects 1 only for the three-star Timer one. Listing the
    // zeros too catches a win that moves the other mode's achievements.
    const std::vector<std::pair<AchievementId, int>> expected = {
        {AchievementId::CompleteLevel1ForEachGameMode, first ? 1 : 0},
        {AchievementId::CompleteLevel10ForEachGameMode, 0},
        {AchievementId::Achieve1StarForEachLevelPlayingTheTimerGameMode, timer && first},
        {AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode, !timer && first},
        {AchievementId::Achieve2StarsForEachLevelPlayingTheTimerGameMode, timer && first},
        {AchievementId::Achieve2StarsForEachLevelPlayingTheMoveCountGameMode, !timer && first},
        {AchievementId::Achieve3StarsForEachLevelPlayingTheTimerGameMode, timer ? 1 : 0},
        {AchievementId::Achieve3StarsForEachLevelPlayingTheMoveCountGameMode, timer ? 0 : 1},
    };
    // Goes through all eight rows even after a mismatch; the id is printed as a number to tell
    // which row failed.
    for (const auto& [id, progress] : expected) {
        EXPECT_EQ(achievements.Get(id)->Progress, progress) << static_cast<int>(id);
    }
}

// The fixture holds nothing of its own: each case builds its scenario in the test body, so no save
// or scene carries over from one level to the next.
class RecordedSolutions : public testing::TestWithParam<ShippedReplay> {};

// Follows one win through all its effects: the result, the number of writes, the menu title, then
// the file on disk. The order matters, since the file is read only after the extra seconds on the
// menu and so shows the final state.
TEST_P(RecordedSolutions, WinAndAreSavedExactlyOnce) {
    const ShippedReplay& level = GetParam();
    const auto replay = scenes::ReadReplayFile(ReplayOf(level.scene));
    // Must stop here on a bad file, because the replay is dereferenced two lines further down.
    ASSERT_TRUE(replay.replay) << replay.error;
    LevelScenario scenario(level.scene);
    scenario.Session().PlayReplay(*replay.replay);
    // The replay is handed over before the run starts. If the level does not end within the limit
    // the test stops, as the checks below need a finished level.
    ASSERT_TRUE(scenario.Session().RunToEnd(600));

    const scenes::LevelResult result = scenario.Session().Result();
    EXPECT_EQ(result.state, GameStateEnum::Win);
    EXPECT_EQ(result.stars, 3);
    // The single write has to carry the whole win: the stars, the next level, the achievements and
    // the prize are all looked for in the file below.
    EXPECT_EQ(scenario.Saves(), 1);
    // A few more seconds on the win menu write nothing more.
    scenario.Seconds(3.0f);
    EXPECT_EQ(scenario.Saves(), 1);
    // The menu is headed by the win itself (or by the prize), not left blank; after the
    // mode's last level the end scene takes the prize show-off's place.
    const bool last = level.next == level.level;
    // Equal level and next mark the last level of a mode, as in the rows for TimerLevel40 and
    // MoveCountLevel25.
    const auto* menu = scenario.Component<Assets::Scripts::Menus::WinMenu>();
    ASSERT_NE(menu, nullptr);
    // TimerLevel7 unlocks a prize and is headed by it; TimerLevel40 also has a prize but is the
    // last of its mode, so it keeps the plain title.
    EXPECT_EQ(menu->titleText->GetText(),
              level.prize && !last ? "Prize unlocked!" : "Level complete!");

    // A new object filled only from the file, so a value that the running game changed in memory
    // but did not write cannot pass the checks.
    Assets::Scripts::SavedData::SavedDataScriptableObject reloaded;
    reloaded.SetRuntimeValue(SavedFile(scenario.DataDir()));
    const Assets::Scripts::SavedData::GameModesModelController modes(reloaded);
    EXPECT_EQ(modes.GetLevelProgressModel(level.mode, level.level)->Progress,
              LevelProgress::ThreeStar);
    // The last level names itself as next, and asking for ZeroStars there would contradict the
    // ThreeStar check just above.
    if (!last) {
        EXPECT_EQ(modes.GetLevelProgressModel(level.mode, level.next)->Progress,
                  LevelProgress::ZeroStars);
        // Besides being opened with no stars, the next level is also the one selected.
        EXPECT_EQ(modes.SelectedLevel(), level.next);
    }
    // Compares the whole model, so a difference between memory and disk shows even in a field that
    // has no check of its own.
    EXPECT_EQ(reloaded.RuntimeValue(), scenario.Runtime().SavedData().RuntimeValue());
    ExpectFirstThreeStarWinAchievements(reloaded, level.level, level.mode);
    // Only the starting prizes and the level's own are open.
    const Assets::Scripts::SavedData::PrizesModelController prizes(reloaded);
    EXPECT_FALSE(prizes.IsPrizeLocked(PrizeId::VuzizCharacter));
    // An empty optional differs from any prize, so a level without a prize expects both of these
    // locked. For TimerLevel7 the supermarket compares equal and must be open, while the character
    // must still be locked.
    for (const PrizeId other : {PrizeId::ZerovuSupermarket, PrizeId::ZerovuCharacter}) {
        EXPECT_EQ(prizes.IsPrizeLocked(other), level.prize != other);
    }
    // Covers the prizes the loop above does not name, such as ZerovuItems of TimerLevel13.
    if (level.prize) {
        EXPECT_FALSE(prizes.IsPrizeLocked(*level.prize));
    }
}

// 40 Timer and 25 MoveCount levels. A row's next is the level numbered one higher, except in the
// last row of each mode. Prizes sit on every third Timer level from 7 to 40, and no MoveCount row
// has one. The function at the end uses the scene name as the case name, which must be unique and
// made of letters, digits or underscores; it lets one level be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    Levels, RecordedSolutions,
    testing::Values(
        ShippedReplay{"TimerLevel1", LevelId::TimerLevel1, LevelId::TimerLevel2, GameMode::Timer},
        ShippedReplay{"TimerLevel2", LevelId::TimerLevel2, LevelId::TimerLevel3, GameMode::Timer},
        ShippedReplay{"TimerLevel3", LevelId::TimerLevel3, LevelId::TimerLevel4, GameMode::Timer},
        ShippedReplay{"TimerLevel4", LevelId::TimerLevel4, LevelId::TimerLevel5, GameMode::Timer},
        ShippedReplay{"TimerLevel5", LevelId::TimerLevel5, LevelId::TimerLevel6, GameMode::Timer},
        ShippedReplay{"TimerLevel6", LevelId::TimerLevel6, LevelId::TimerLevel7, GameMode::Timer},
        ShippedReplay{"TimerLevel7", LevelId::TimerLevel7, LevelId::TimerLevel8, GameMode::Timer,
                      PrizeId::ZerovuSupermarket},
        ShippedReplay{"TimerLevel8", LevelId::TimerLevel8, LevelId::TimerLevel9, GameMode::Timer},
        ShippedReplay{"TimerLevel9", LevelId::TimerLevel9, LevelId::TimerLevel10, GameMode::Timer},
        ShippedReplay{"TimerLevel10", LevelId::TimerLevel10, LevelId::TimerLevel11, GameMode::Timer,
                      PrizeId::ZerovuCharacter},
        ShippedReplay{"TimerLevel11", LevelId::TimerLevel11, LevelId::TimerLevel12,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel12", LevelId::TimerLevel12, LevelId::TimerLevel13,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel13", LevelId::TimerLevel13, LevelId::TimerLevel14, GameMode::Timer,
                      PrizeId::ZerovuItems},
        ShippedReplay{"TimerLevel14", LevelId::TimerLevel14, LevelId::TimerLevel15,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel15", LevelId::TimerLevel15, LevelId::TimerLevel16,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel16", LevelId::TimerLevel16, LevelId::TimerLevel17, GameMode::Timer,
                      PrizeId::ZerovuShoppingCart},
        ShippedReplay{"TimerLevel17", LevelId::TimerLevel17, LevelId::TimerLevel18,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel18", LevelId::TimerLevel18, LevelId::TimerLevel19,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel19", LevelId::TimerLevel19, LevelId::TimerLevel20, GameMode::Timer,
                      PrizeId::ZerovuNPCs},
        ShippedReplay{"TimerLevel20", LevelId::TimerLevel20, LevelId::TimerLevel21,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel21", LevelId::TimerLevel21, LevelId::TimerLevel22,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel22", LevelId::TimerLevel22, LevelId::TimerLevel23, GameMode::Timer,
                      PrizeId::EssentialItems},
        ShippedReplay{"TimerLevel23", LevelId::TimerLevel23, LevelId::TimerLevel24,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel24", LevelId::TimerLevel24, LevelId::TimerLevel25,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel25", LevelId::TimerLevel25, LevelId::TimerLevel26, GameMode::Timer,
                      PrizeId::VazadoSupermarket},
        ShippedReplay{"TimerLevel26", LevelId::TimerLevel26, LevelId::TimerLevel27,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel27", LevelId::TimerLevel27, LevelId::TimerLevel28,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel28", LevelId::TimerLevel28, LevelId::TimerLevel29, GameMode::Timer,
                      PrizeId::VazadoCharacter},
        ShippedReplay{"TimerLevel29", LevelId::TimerLevel29, LevelId::TimerLevel30,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel30", LevelId::TimerLevel30, LevelId::TimerLevel31,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel31", LevelId::TimerLevel31, LevelId::TimerLevel32, GameMode::Timer,
                      PrizeId::VazadoItems},
        ShippedReplay{"TimerLevel32", LevelId::TimerLevel32, LevelId::TimerLevel33,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel33", LevelId::TimerLevel33, LevelId::TimerLevel34,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel34", LevelId::TimerLevel34, LevelId::TimerLevel35, GameMode::Timer,
                      PrizeId::VazadoShoppingCart},
        ShippedReplay{"TimerLevel35", LevelId::TimerLevel35, LevelId::TimerLevel36,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel36", LevelId::TimerLevel36, LevelId::TimerLevel37,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel37", LevelId::TimerLevel37, LevelId::TimerLevel38, GameMode::Timer,
                      PrizeId::VazadoNPCs},
        ShippedReplay{"TimerLevel38", LevelId::TimerLevel38, LevelId::TimerLevel39,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel39", LevelId::TimerLevel39, LevelId::TimerLevel40,
                      GameMode::Timer},
        ShippedReplay{"TimerLevel40", LevelId::TimerLevel40, LevelId::TimerLevel40, GameMode::Timer,
                      PrizeId::HueShoppingCart},
        ShippedReplay{"MoveCountLevel1", LevelId::MoveCountLevel1, LevelId::MoveCountLevel2,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel2", LevelId::MoveCountLevel2, LevelId::MoveCountLevel3,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel3", LevelId::MoveCountLevel3, LevelId::MoveCountLevel4,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel4", LevelId::MoveCountLevel4, LevelId::MoveCountLevel5,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel5", LevelId::MoveCountLevel5, LevelId::MoveCountLevel6,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel6", LevelId::MoveCountLevel6, LevelId::MoveCountLevel7,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel7", LevelId::MoveCountLevel7, LevelId::MoveCountLevel8,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel8", LevelId::MoveCountLevel8, LevelId::MoveCountLevel9,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel9", LevelId::MoveCountLevel9, LevelId::MoveCountLevel10,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel10", LevelId::MoveCountLevel10, LevelId::MoveCountLevel11,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel11", LevelId::MoveCountLevel11, LevelId::MoveCountLevel12,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel12", LevelId::MoveCountLevel12, LevelId::MoveCountLevel13,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel13", LevelId::MoveCountLevel13, LevelId::MoveCountLevel14,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel14", LevelId::MoveCountLevel14, LevelId::MoveCountLevel15,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel15", LevelId::MoveCountLevel15, LevelId::MoveCountLevel16,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel16", LevelId::MoveCountLevel16, LevelId::MoveCountLevel17,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel17", LevelId::MoveCountLevel17, LevelId::MoveCountLevel18,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel18", LevelId::MoveCountLevel18, LevelId::MoveCountLevel19,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel19", LevelId::MoveCountLevel19, LevelId::MoveCountLevel20,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel20", LevelId::MoveCountLevel20, LevelId::MoveCountLevel21,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel21", LevelId::MoveCountLevel21, LevelId::MoveCountLevel22,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel22", LevelId::MoveCountLevel22, LevelId::MoveCountLevel23,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel23", LevelId::MoveCountLevel23, LevelId::MoveCountLevel24,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel24", LevelId::MoveCountLevel24, LevelId::MoveCountLevel25,
                      GameMode::MoveCount},
        ShippedReplay{"MoveCountLevel25", LevelId::MoveCountLevel25, LevelId::MoveCountLevel25,
                      GameMode::MoveCount}),
    [](const auto& info) { return std::string(info.param.scene); });

// Brackets the limit from both sides: still playing shortly before it, lost shortly after it.
TEST(LevelScenario, TheClockPassingTheOneStarTimeLoses) {
    LevelScenario level("TimerLevel1");  // limit 0:20
    ASSERT_TRUE(level.WaitUntilReady());
    level.Swipe(D::SE);  // the first move starts the clock
    ASSERT_EQ(level.State(), GameStateEnum::Playing);
    // 19 seconds are 1140 frames. The frames that the swipe itself took come on top, so less than
    // a second is left of the 20.
    level.Seconds(19.0f);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    // Another 90 frames bring the total to at least 20.5 seconds, past the limit whatever the
    // swipe took.
    level.Seconds(1.5f);
    EXPECT_EQ(level.State(), GameStateEnum::Lose);
    const auto* clock = level.Component<Assets::Scripts::Timer::CountdownTimer>();
    ASSERT_NE(clock, nullptr);
    // After the loss the clock shows dashes in place of both times.
    EXPECT_EQ(clock->Text(), "---- / ----");
    // More than 20 seconds were played, yet the time taken must not run past the limit.
    EXPECT_LE(clock->TimeTakenInSeconds(), 20.0);
    // Only a win writes the save; a loss leaves the count at zero.
    EXPECT_EQ(level.Saves(), 0);
}

TEST(LevelScenario, TheLastAllowedMoveAwayFromTheTillLoses) {
    LevelScenario level("MoveCountLevel1");  // one star up to 8 moves
    ASSERT_TRUE(level.WaitUntilReady());
    // Three times there and back makes six moves. With the seventh below the level must still be
    // playing, which shows that the loss comes with the eighth and not sooner.
    for (int i = 0; i < 3; ++i) {
        level.Swipes({D::NE, D::SW});
    }
    level.Swipe(D::NE);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    level.Swipe(D::SW);  // the eighth move, ending away from the till
    // Swipe returns once the shopper stands; two more frames leave room for the outcome to be
    // settled before the state is read.
    level.Frames(2);
    EXPECT_EQ(level.State(), GameStateEnum::Lose);
    const auto* counter = level.Component<Assets::Scripts::ScoreObserver::MoveCountScoreObserver>();
    ASSERT_NE(counter, nullptr);
    // The move that loses the level is counted as well, and the text shows the moves made against
    // the limit.
    EXPECT_EQ(counter->Moves(), 8);
    EXPECT_EQ(counter->Text(), "8 / 8");
}

// The counterpart of the test above: again eight moves, but the last one ends at the till with
// every item collected. Winning must take precedence over running out of moves.
TEST(LevelScenario, TheLastAllowedMoveEndingAtTheTillWithEveryItemWins) {
    LevelScenario level("MoveCountLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    // Four wasted moves, then the four of the solution: the last one reaches the limit.
    level.Swipes({D::NE, D::SW, D::NE, D::SW, D::SE, D::NE, D::SW, D::NW});
    level.Frames(2);
    EXPECT_EQ(level.State(), GameStateEnum::Win);
    // The recorded solution of this level earns three stars; the four wasted moves bring it to the
    // one-star limit of eight.
    EXPECT_EQ(level.Session().Result().stars, 1);
    EXPECT_EQ(level.Saves(), 1);
}

// Pauses twice, once before the first move and once during play, because Continue has to return to
// the state the pause interrupted and not to a fixed one.
TEST(LevelScenario, PauseAndContinueKeepTheStateAndStopTheClock) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    level.Tap("Pause Button");
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    // The pause freezes the game through a time scale of zero; frames still run, so the menu can
    // take the tap on Continue.
    EXPECT_EQ(level.Runtime().Context().time.TimeScale(), 0.0f);
    level.Tap("Continue");
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);

    level.Swipe(D::SE);
    ASSERT_EQ(level.State(), GameStateEnum::Playing);
    const auto* clock = level.Component<Assets::Scripts::Timer::CountdownTimer>();
    // Kept to compare with the clock after the pause, when the level has been running for a moment
    // already.
    const double before = clock->TimeTakenInSeconds();
    level.Tap("Pause Button");
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    // These are 300 frames with time standing still, so the clock must hold exactly the same value
    // and no tolerance is given.
    level.Seconds(5.0f);
    EXPECT_EQ(clock->TimeTakenInSeconds(), before);
    level.Tap("Continue");
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    level.Seconds(1.0f);
    // The tolerance of 0.05 seconds is three frames, room for those in which the tap is handled
    // while the clock already runs again.
    EXPECT_NEAR(clock->TimeTakenInSeconds(), before + 1.0, 0.05);
}

TEST(LevelScenario, LosingWindowFocusPausesOnlyWhereThePauseButtonWould) {
    LevelScenario level("TimerLevel1");
    engine::AppServices& app = level.Runtime().Context().app;
    // One frame is enough to get the level going while it is still in its intro.
    level.Frames(1);
    app.SetFocused(false);
    app.SetFocused(true);
    EXPECT_EQ(level.State(), GameStateEnum::LevelIntro) << "the intro cannot be paused";
    ASSERT_TRUE(level.WaitUntilReady());
    level.Swipe(D::SE);
    ASSERT_EQ(level.State(), GameStateEnum::Playing);
    // No frame runs between the focus change and the check, so the pause has to take effect within
    // the call itself.
    app.SetFocused(false);
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    EXPECT_NE(level.Find("Continue"), nullptr) << "the quit menu is open, as after a tap";
    app.SetFocused(true);
    EXPECT_EQ(level.State(), GameStateEnum::Paused)
        << "focus coming back does not resume by itself";
    // Resuming takes the same button as after a pause by hand.
    level.Tap("Continue");
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
}

// Adds up the three crash sounds so that the result does not depend on which of them a crash
// plays.
int Crashes(const LevelScenario& level) {
    return level.PlayCount("TrolleyCrash1.wav") + level.PlayCount("TrolleyCrash2.wav") +
           level.PlayCount("TrolleyCrash3.wav");
}

TEST(LevelScenario, ASwipeIntoAWallCostsNoMoveAndMakesNoSound) {
    LevelScenario level("MoveCountLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    // Taken after the intro and used as a base, so that sounds played before the first swipe do
    // not matter.
    const int crashes = Crashes(level);
    level.Swipe(D::SW);  // the shopper starts against the front wall
    // A blocked swipe does not start the level either: the state stays as it was before any move.
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
    EXPECT_EQ(level.Session().Watcher().Result().moves, 0);
    EXPECT_EQ(Crashes(level), crashes);
    level.Swipe(D::NE);  // a real move: one step, stops at the shelf with one crash
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
    EXPECT_EQ(level.Session().Watcher().Result().moves, 1);
    // Exactly one more than the base, so the blocked swipe added none and the real move did not
    // play two.
    EXPECT_EQ(Crashes(level), crashes + 1);
}

// Runs the same level twice side by side, each scenario with its own data folder, once with a tap
// on the skip button and once without.
TEST(LevelScenario, SkippingTheIntroAndLettingItRunBothReachReadyToStart) {
    LevelScenario skipped("TimerLevel2");
    // 30 frames in, the intro must still be running, otherwise the tap would have nothing to skip.
    skipped.Seconds(0.5f);
    ASSERT_EQ(skipped.State(), GameStateEnum::LevelIntro);
    skipped.Tap("Skip Button");
    skipped.Frames(3);
    EXPECT_EQ(skipped.State(), GameStateEnum::ReadyToStartLevel);
    // The tap on the button must not be taken for a move.
    EXPECT_TRUE(skipped.Session().Watcher().Result().moves == 0);

    LevelScenario watched("TimerLevel2");
    // 120 frames without a tap, well past the point where the other run was ready, and the intro
    // is still on.
    watched.Seconds(2.0f);
    EXPECT_EQ(watched.State(), GameStateEnum::LevelIntro);
    ASSERT_TRUE(watched.WaitUntilReady());
    EXPECT_EQ(watched.State(), GameStateEnum::ReadyToStartLevel);
    // Both end in the same state, but the watched run needed more frames, which proves that
    // skipping really cut the intro short.
    EXPECT_GT(watched.Session().FrameIndex(), skipped.Session().FrameIndex());
}

TEST(LevelScenario, ArrivingWithItemsMissingShakesExactlyTheMissingSlots) {
    LevelScenario level("TimerLevel2");  // list: B (slot 1), A (slot 2)
    ASSERT_TRUE(level.WaitUntilReady());
    level.Swipes({D::NE, D::SW});  // collects A on the way up
    const auto* items = level.Component<Assets::Scripts::Items::ItemManager>();
    // Exactly one item has to be missing on arrival, or the slot checks below would mean nothing.
    ASSERT_EQ(items->TotalItemsCollected(), 1);
    level.Swipe(D::SE);  // onto the open till
    const auto slots =
        level.Component<Assets::Scripts::Items::ItemsManagerUI>()->ItemImageHolders();
    ASSERT_EQ(slots.size(), 2u);
    // The vector counts from zero: index 0 is slot 1 with the missing B, index 1 is slot 2 with
    // the collected A. The shaking is read right after the swipe, while it is still going on.
    EXPECT_TRUE(slots[0]->IsShaking());
    EXPECT_FALSE(slots[1]->IsShaking());
    EXPECT_TRUE(slots[1]->IsItemCollected());
    // Reaching the till without every item does not end the level.
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
}

TEST(LevelScenario, StartsInTheSystemLanguageAndRemembersIt) {
    const char* saved = std::getenv("LC_ALL");
    // Copied before the variable is changed, because setenv may make the pointer from getenv
    // invalid.
    const std::string before = saved ? saved : "";
    // Set before the scenario is built, as the language is picked during its start. LC_ALL is used
    // because it overrides LANG and the other LC_ variables.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    LevelScenario level("TimerLevel1");
    // Put back before the first ASSERT, which could leave the test early and pass the French
    // setting on to later tests. A variable that was unset is removed again, not set to an empty
    // text.
    if (saved) {
        setenv("LC_ALL", before.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    const auto* locale = level.Runtime().Context().localization.SelectedLocale();
    ASSERT_NE(locale, nullptr);
    // Only the language part of fr_FR.UTF-8 is used to choose the locale.
    EXPECT_EQ(locale->code, "fr");
    // The choice is also written to the preferences, under the key checked here.
    EXPECT_EQ(level.Runtime().Context().preferences.GetString("SelectedLocale", ""), "fr");
}

}  // namespace
}  // namespace scenestest
