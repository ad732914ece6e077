/*
 * Checks what happens when a level is won: the next step offered to the win menu, and the changes
 * to stars, prizes, theme, session, achievements and the file on disk. `Player` keeps the state
 * that outlives a level, while each call of `Win` builds a fresh scene around it, runs the tasks
 * once and returns the result carried by their event. The mode and the observer in that scene are
 * stubs, so a test picks the level and the stars directly. Wins made on one `Player` build on each
 * other, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/LevelSceneData.h"
#include "level/ScoreObserver/BaseScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"
#include "progress/Data/GameSessionSO.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksManager.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataConstants.h"
#include "progress/SavedData/SavedDataLoader.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "tests/engine/TestScene.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace SD = Assets::Scripts::SavedData;
using Assets::Scripts::Data::GameSessionSO;
using Assets::Scripts::Data::MainMenuLaunchArgumentEnum;
using Assets::Scripts::GameModes::BaseGameMode;
using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::GameModes::GameModeManager;
using Assets::Scripts::GameState::LevelSceneData;
using Assets::Scripts::LevelCompleteTasks::LevelCompleteTasksManager;
using Assets::Scripts::LevelCompleteTasks::LevelCompleteTasksResult;
using Assets::Scripts::LevelCompleteTasks::OnLevelCompleteNextStepEnum;
using Assets::Scripts::Prizes::PrizeDataModelScriptableObject;
using Assets::Scripts::ScoreObserver::BaseScoreObserver;
using Assets::Scripts::ScoreObserver::ScoreObserverManager;
using Assets::Scripts::ScoreObserver::StarRatingEnum;
using SD::AchievementId;
using SD::LevelId;
using SD::LevelProgress;
using SD::PrizeId;

namespace {

// Answers with empty strings and ignores state changes; what it contributes to a win is the mode
// id handed to the base class.
class FixedMode : public BaseGameMode {
public:
    explicit FixedMode(GameMode mode) : BaseGameMode(mode) {}
    std::string GetThreeStarRating() const override { return {}; }
    std::string GetTwoStarRating() const override { return {}; }
    std::string GetOneStarRating() const override { return {}; }
    std::string GetPlayerResultKey() const override { return {}; }
    std::string GetPlayerResult() const override { return {}; }
    void OnLevelIntroStateEntered() override {}
    void OnReadyToStartLevelStateEntered() override {}
    void OnPlayingStateEntered() override {}
    void OnPausedStateEntered() override {}
    void OnWinStateEntered() override {}
    void OnLoseStateEntered() override {}
};

// Reports the rating chosen by the test. `Win` gives the observer, the mode and the level data the
// same mode id, so that they agree on which mode was played.
class FixedObserver : public BaseScoreObserver {
public:
    FixedObserver(GameMode mode, StarRatingEnum star) : mode_(mode), star_(star) {}
    GameMode GetId() const override { return mode_; }
    StarRatingEnum GetScore() const override { return star_; }

private:
    GameMode mode_;
    StarRatingEnum star_;
};

// Writes through the real writer and counts the saves.
class CountingWriter : public SD::ISaveDataWriter {
public:
    // The counter is held by reference because each win makes a new writer while the total has to
    // run on. The holder and the counter must therefore outlive the writer.
    CountingWriter(SD::SavedDataScriptableObject& holder, int& saves)
        : writer_(holder), saves_(saves) {}
    bool Save() override {
        // Counted before the write, so a save that returns false is counted too.
        ++saves_;
        return writer_.Save();
    }

private:
    SD::SavedDataWriter writer_;
    int& saves_;
};

// Relies on timer levels being numbered before the move-count levels. The comparison is strict: an
// id whose number equals `kTimerLevelCount` already belongs to the move-count mode.
GameMode ModeOf(LevelId level) {
    return static_cast<int>(level) < SD::kTimerLevelCount ? GameMode::Timer : GameMode::MoveCount;
}

// The run-long progress of one player, and the win of one level scene at a time.
class Player {
public:
    // The folder name contains the test's name, so tests of one run keep separate files.
    // `current_test_info()` is null outside a running test, so a `Player` must be created inside a
    // test body.
    Player()
        : folder_(std::filesystem::temp_directory_path() /
                  ("plenkor_level_flow_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          holder(Constants()) {
        // A run that stopped before the destructor can leave a folder of the same name. Clearing
        // it first keeps an old file from being read back as this test's result.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Player() { std::filesystem::remove_all(folder_); }

    // Builds the path from `folder_` on each call, so the holder and a test that reads the file
    // back work on the same file.
    SD::SavedDataConstants Constants() const {
        SD::SavedDataConstants constants;
        constants.SavedDataPath = folder_ / SD::SavedDataConstants::kFileName;
        return constants;
    }

    // Plays the win pass of a level scene; returns what the win menu hears.
    LevelCompleteTasksResult Win(LevelId level, StarRatingEnum star) {
        const GameMode mode = ModeOf(level);
        // The world is local and ends with this call. The components point at the session, holder,
        // prizes and theme of the `Player`, which is how one win's changes reach the next.
        enginetest::TestWorld world;
        engine::Scene& scene = *world.scene;
        engine::GameObject& root = scene.CreateGameObject("level");
        auto& modes = root.AddComponent<GameModeManager>();
        modes.gameModes.push_back(
            &scene.CreateGameObject("mode", &root).AddComponent<FixedMode>(mode));
        auto& observers = root.AddComponent<ScoreObserverManager>();
        observers.scoreObservers.push_back(
            &scene.CreateGameObject("observer", &root).AddComponent<FixedObserver>(mode, star));
        auto& data = root.AddComponent<LevelSceneData>();
        data.levelId = level;
        data.gameMode = mode;
        data.gameModeManager = &modes;
        data.scoreObserverManager = &observers;

        auto& tasks = scene.CreateGameObject("tasks").AddComponent<LevelCompleteTasksManager>();
        tasks.scoreObserverManager = &observers;
        tasks.levelSceneData = &data;
        tasks.gameSessionData = &session;
        tasks.savedData = &holder;
        tasks.prizeDataModelScriptableObject = &prizes;
        tasks.uiThemeDataScriptableObject = &theme;
        tasks.SetSavedDataWriter(std::make_unique<CountingWriter>(holder, saves));
        // The frame comes after all the references are set, so that anything a component does in
        // its first frame finds them in place.
        world.Frames(1);

        LevelCompleteTasksResult heard;
        // A save count is never negative, so if the event does not fire, -1 makes the second
        // expectation below fail.
        int savesWhenHeard = -1;
        // Notes the save count at the moment of the event, which is what proves the order. On a
        // first win `saves` goes from 0 to 1 and the handler must already see 1; an event sent
        // before the write would record 0.
        engine::Subscription listening =
            tasks.AllTasksCompletedEvent.Subscribe([&](const LevelCompleteTasksResult& result) {
                heard = result;
                savesWhenHeard = saves;
                ++eventsHeard;
            });
        // `saves` adds up over all wins of this player, so the check compares with the value
        // before the run: a second win must take it from 1 to 2.
        const int savesBefore = saves;
        tasks.Run();
        EXPECT_EQ(saves, savesBefore + 1) << "one save per won level";
        EXPECT_EQ(savesWhenHeard, saves) << "the file is written before the menu hears";
        return heard;
    }

    // `ModeOf` supplies the mode, so a level is looked up under the mode it belongs to. The model
    // is dereferenced directly and has to exist.
    LevelProgress ProgressOf(LevelId level) {
        return modes().GetLevelProgressModel(ModeOf(level), level)->Progress;
    }
    int Achievement(AchievementId id) { return achievements().Get(id)->Progress; }
    // Keeps the order of `GetAll`, since the test compares the whole list by position.
    std::vector<int> AllAchievements() {
        std::vector<int> all;
        for (const auto& model : achievements().GetAll()) {
            all.push_back(model.Progress);
        }
        return all;
    }
    void Unlock(LevelId level) { modes().UnlockLevel(ModeOf(level), level); }
    // The controllers are temporary views made on each call. They work on the same holder, so a
    // change made through one is seen through the next.
    SD::GameModesModelController modes() { return SD::GameModesModelController(holder); }
    SD::PrizesModelController prizesModel() { return SD::PrizesModelController(holder); }
    SD::AchievementsModelController achievements() {
        return SD::AchievementsModelController(holder);
    }

private:
    // Must stay declared before `holder`: members are initialised in declaration order, and
    // `Constants()` reads `folder_` while `holder` is being built.
    std::filesystem::path folder_;

public:
    SD::SavedDataScriptableObject holder;
    GameSessionSO session;
    PrizeDataModelScriptableObject prizes;
    // Holds an entry for each of the two supermarkets used by the first test, with different
    // colours.
    Assets::Scripts::Theme::UIThemeDataScriptableObject theme{
        Assets::Scripts::Theme::UIThemeFactory(
            {{PrizeId::VuzizSupermarket, engine::Color::White(), engine::Color::White()},
             {PrizeId::ZerovuSupermarket, engine::Color::Black(), engine::Color::Black()}})};
    int saves = 0;
    int eventsHeard = 0;
};

}  // namespace

// Wins the same level twice with one player. The first win brings the prize and everything that
// follows from it; the second has more stars but no new prize, so it must leave the selection and
// the theme alone.
TEST(LevelCompleteTasks, AFirstPrizeWinShowsThePrizeSelectsItAndUnlocksTheNextLevel) {
    Player player;
    player.Unlock(LevelId::TimerLevel7);
    const auto result = player.Win(LevelId::TimerLevel7, StarRatingEnum::One);
    EXPECT_EQ(result.OnLevelCompleteNextStep, OnLevelCompleteNextStepEnum::ShowPrizeUnlockedOnly);
    EXPECT_FALSE(player.prizesModel().IsPrizeLocked(PrizeId::ZerovuSupermarket));
    EXPECT_EQ(player.prizesModel().GetSelectedPrize(SD::PrizeTypeEnum::Supermarket),
              PrizeId::ZerovuSupermarket);
    EXPECT_TRUE(player.theme.IsLoaded());
    EXPECT_EQ(player.theme.Theme().Id, PrizeId::ZerovuSupermarket)
        << "the interface takes its colours";
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(player.session.PrizeToShowOff().has_value());
    EXPECT_EQ(player.session.PrizeToShowOff()->PrizeId, PrizeId::ZerovuSupermarket);
    EXPECT_EQ(player.session.MainMenuLaunchArgument(),
              MainMenuLaunchArgumentEnum::ShowPrizeUnlocked);
    EXPECT_EQ(player.ProgressOf(LevelId::TimerLevel7), LevelProgress::OneStar);
    // The next level is now recorded with zero stars: open to play, not yet won.
    EXPECT_EQ(player.ProgressOf(LevelId::TimerLevel8), LevelProgress::ZeroStars);
    EXPECT_EQ(player.modes().SelectedLevel(), LevelId::TimerLevel8);

    // What is on disk is what the pass made.
    const auto read = SD::SavedDataLoader::ReadSavedDataFile(player.Constants());
    // Stops the test here if the file was not loaded, since `read.model` is dereferenced below.
    ASSERT_EQ(read.outcome, SD::SavedDataLoader::FileRead::Outcome::Loaded);
    EXPECT_EQ(read.model->GameModesModel.SelectedLevel, LevelId::TimerLevel8);
    EXPECT_EQ(read.model->PrizesModel.SelectedSupermarket, PrizeId::ZerovuSupermarket);

    // Winning it again offers the next level and leaves the choice of supermarket alone.
    player.prizesModel().SetSelectedPrize(SD::PrizeTypeEnum::Supermarket,
                                          PrizeId::VuzizSupermarket);
    const auto again = player.Win(LevelId::TimerLevel7, StarRatingEnum::Three);
    EXPECT_EQ(again.OnLevelCompleteNextStep,
              OnLevelCompleteNextStepEnum::ShowPlayNextLevelAndOptions);
    EXPECT_EQ(player.prizesModel().GetSelectedPrize(SD::PrizeTypeEnum::Supermarket),
              PrizeId::VuzizSupermarket);
    // The selection was changed through the controller alone, so the theme still comes from the
    // first win. A pass that loaded the theme of the selected supermarket again would show up
    // here.
    EXPECT_EQ(player.theme.Theme().Id, PrizeId::ZerovuSupermarket) << "no theme change either";
    // One save for each win; changing the selection by hand does not go through the counting
    // writer.
    EXPECT_EQ(player.saves, 2);
}

// Covers both forms of the ending. The timer win leaves the viewed flag untouched and gets the end
// scene only; the move-count win sets the flag first and gets the other options as well.
TEST(LevelCompleteTasks, TheLastLevelOfAModeLeadsToTheEndScene) {
    Player player;
    player.Unlock(LevelId::TimerLevel40);
    // Selected beforehand so that the check below can show the selection staying on level 40, as
    // there is no next level to move to.
    player.modes().SetSelectedLevel(LevelId::TimerLevel40);
    const auto timer = player.Win(LevelId::TimerLevel40, StarRatingEnum::Two);
    // The prize is still unlocked and waits for the main menu.
    EXPECT_EQ(timer.OnLevelCompleteNextStep, OnLevelCompleteNextStepEnum::ShowTheEndSceneOnly);
    EXPECT_FALSE(player.prizesModel().IsPrizeLocked(PrizeId::HueShoppingCart));
    EXPECT_EQ(player.session.MainMenuLaunchArgument(),
              MainMenuLaunchArgumentEnum::ShowPrizeUnlocked);
    EXPECT_EQ(player.modes().SelectedLevel(), LevelId::TimerLevel40);

    player.Unlock(LevelId::MoveCountLevel25);
    player.modes().SetViewedTheEndScene(GameMode::MoveCount, true);
    const auto moveCount = player.Win(LevelId::MoveCountLevel25, StarRatingEnum::One);
    EXPECT_EQ(moveCount.OnLevelCompleteNextStep,
              OnLevelCompleteNextStepEnum::ShowTheEndSceneAndOptions);
}

// Two stars followed by one must leave two, and the repeated win must leave the next level at zero
// stars.
TEST(LevelCompleteTasks, RecordedStarsOnlyRise) {
    Player player;
    player.Unlock(LevelId::MoveCountLevel3);
    player.Win(LevelId::MoveCountLevel3, StarRatingEnum::Two);
    player.Win(LevelId::MoveCountLevel3, StarRatingEnum::One);
    EXPECT_EQ(player.ProgressOf(LevelId::MoveCountLevel3), LevelProgress::TwoStar);
    EXPECT_EQ(player.ProgressOf(LevelId::MoveCountLevel4), LevelProgress::ZeroStars);
}

TEST(AchievementTasks, EachLevelCountsOncePerMilestoneOnItsFirstWinThatReachesIt) {
    Player player;
    // First win of TimerLevel1 with three stars: 0, 3, 5 and 7.
    player.Win(LevelId::TimerLevel1, StarRatingEnum::Three);
    // A single win can reach several milestones: four counters rise from 0 to 1 together. The same
    // win repeated below reaches nothing new, so the list must stay identical.
    EXPECT_EQ(player.AllAchievements(), (std::vector<int>{1, 0, 0, 1, 0, 1, 0, 1, 0}));
    player.Win(LevelId::TimerLevel1, StarRatingEnum::Three);
    EXPECT_EQ(player.AllAchievements(), (std::vector<int>{1, 0, 0, 1, 0, 1, 0, 1, 0}));

    // One star, then two, then two again, then three, in a move-count level.
    player.Unlock(LevelId::MoveCountLevel2);
    player.Win(LevelId::MoveCountLevel2, StarRatingEnum::One);
    EXPECT_EQ(
        player.Achievement(AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode), 1);
    player.Win(LevelId::MoveCountLevel2, StarRatingEnum::Two);
    player.Win(LevelId::MoveCountLevel2, StarRatingEnum::Two);
    EXPECT_EQ(
        player.Achievement(AchievementId::Achieve2StarsForEachLevelPlayingTheMoveCountGameMode), 1);
    // After wins with one, two and two stars, the two-star counter is 1 and not 2, and the
    // three-star counter has not moved.
    EXPECT_EQ(
        player.Achievement(AchievementId::Achieve3StarsForEachLevelPlayingTheMoveCountGameMode), 0);
    player.Win(LevelId::MoveCountLevel2, StarRatingEnum::Three);
    EXPECT_EQ(
        player.Achievement(AchievementId::Achieve3StarsForEachLevelPlayingTheMoveCountGameMode), 1);
    // Still 1 after four wins of this level, since only the first of them reached one star for the
    // first time.
    EXPECT_EQ(
        player.Achievement(AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode), 1);

    // Level 1 of the other mode completes the level-1 achievement, which then stays at its target.
    player.Win(LevelId::MoveCountLevel1, StarRatingEnum::One);
    // One from the win of TimerLevel1 at the top of the test and one from this win make 2.
    EXPECT_EQ(player.Achievement(AchievementId::CompleteLevel1ForEachGameMode), 2);
    player.Unlock(LevelId::TimerLevel10);
    player.Win(LevelId::TimerLevel10, StarRatingEnum::One);
    player.Unlock(LevelId::MoveCountLevel10);
    player.Win(LevelId::MoveCountLevel10, StarRatingEnum::One);
    EXPECT_EQ(player.Achievement(AchievementId::CompleteLevel10ForEachGameMode), 2);
    EXPECT_EQ(player.Achievement(AchievementId::CompleteLevel1ForEachGameMode), 2);
}
