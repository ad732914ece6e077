/*
 * Checks the four saved-data controllers against one in-memory holder: level progress and
 * unlocking, prize selection, achievement counting and privacy consent. Each test gets a fresh
 * fixture, so it starts from a new player's tree, changes it through a controller and reads the
 * result back through that controller or straight from the holder's RuntimeValue. The controllers
 * own no progress of their own, so a tree replaced or edited in the holder must show through them
 * at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PrivacyPolicyModelController.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace {

using namespace Assets::Scripts::SavedData;

class ControllersTest : public ::testing::Test {
protected:
    // Stays above the controllers: members are built in declaration order, and each controller is
    // given this holder while it is being built.
    SavedDataScriptableObject holder;
    GameModesModelController modes{holder};
    PrizesModelController prizes{holder};
    AchievementsModelController achievements{holder};
    PrivacyPolicyModelController privacy{holder};
};

TEST_F(ControllersTest, LevelProgressNeverGoesDown) {
    struct Case {
        LevelProgress before, requested, after;
    };
    // The order runs Locked, ZeroStars, OneStar, TwoStar, ThreeStar, and the higher of the old and
    // requested values wins. Moving from Locked to ZeroStars counts as a rise; asking for Locked
    // after ThreeStar changes nothing.
    const Case cases[] = {
        {LevelProgress::TwoStar, LevelProgress::OneStar, LevelProgress::TwoStar},
        {LevelProgress::TwoStar, LevelProgress::ThreeStar, LevelProgress::ThreeStar},
        {LevelProgress::Locked, LevelProgress::ZeroStars, LevelProgress::ZeroStars},
        {LevelProgress::ThreeStar, LevelProgress::Locked, LevelProgress::ThreeStar},
    };
    for (const Case& c : cases) {
        // Writes the field directly because SetLevelProgress could not lower it: the second row
        // ends at ThreeStar and the third must start from Locked.
        modes.GetLevelProgressModel(GameMode::Timer, LevelId::TimerLevel3)->Progress = c.before;
        modes.SetLevelProgress(GameMode::Timer, LevelId::TimerLevel3, c.requested);
        EXPECT_EQ(modes.GetLevelProgressModel(GameMode::Timer, LevelId::TimerLevel3)->Progress,
                  c.after);
    }
}

TEST_F(ControllersTest, UnlockingOnlyLiftsLockedLevels) {
    modes.UnlockLevel(GameMode::Timer, LevelId::TimerLevel2);
    EXPECT_EQ(modes.GetLevelProgressModel(GameMode::Timer, LevelId::TimerLevel2)->Progress,
              LevelProgress::ZeroStars);
    // With a star earned, the second unlock must do nothing; resetting to ZeroStars here would
    // wipe the player's result.
    modes.SetLevelProgress(GameMode::Timer, LevelId::TimerLevel2, LevelProgress::OneStar);
    modes.UnlockLevel(GameMode::Timer, LevelId::TimerLevel2);
    EXPECT_EQ(modes.GetLevelProgressModel(GameMode::Timer, LevelId::TimerLevel2)->Progress,
              LevelProgress::OneStar);
}

TEST_F(ControllersTest, NextUncompletedLevelAndTotals) {
    EXPECT_EQ(modes.GetNextUncompleteLevelToPlay(GameMode::MoveCount), LevelId::MoveCountLevel1);
    EXPECT_EQ(modes.GetGameModeProgressString(GameMode::Timer), "0 / 40");
    EXPECT_EQ(modes.GetGameModeProgressString(GameMode::MoveCount), "0 / 25");

    // Won without a star: still the next level, not counted.
    modes.SetLevelProgress(GameMode::Timer, LevelId::TimerLevel1, LevelProgress::ZeroStars);
    EXPECT_EQ(modes.GetNextUncompleteLevelToPlay(GameMode::Timer), LevelId::TimerLevel1);
    EXPECT_EQ(modes.GetTotalLevelsComplete(GameMode::Timer), 0);

    // Leaves a gap at level 2. Levels 1 and 3 give the total of 2, and the next level is the first
    // one without a star, not the one after the highest finished.
    modes.SetLevelProgress(GameMode::Timer, LevelId::TimerLevel1, LevelProgress::OneStar);
    modes.SetLevelProgress(GameMode::Timer, LevelId::TimerLevel3, LevelProgress::ThreeStar);
    EXPECT_EQ(modes.GetNextUncompleteLevelToPlay(GameMode::Timer), LevelId::TimerLevel2);
    EXPECT_EQ(modes.GetGameModeProgressString(GameMode::Timer), "2 / 40");

    // Level ids run on across the modes: 40 to 64 are the 25 move-count levels. Once all have a
    // star there is no uncompleted level, and the last one is returned instead.
    for (int32_t value = 40; value < 65; ++value) {
        modes.SetLevelProgress(GameMode::MoveCount, static_cast<LevelId>(value),
                               LevelProgress::OneStar);
    }
    EXPECT_EQ(modes.GetNextUncompleteLevelToPlay(GameMode::MoveCount), LevelId::MoveCountLevel25);
    EXPECT_EQ(modes.GetLastLevelInGameMode(GameMode::MoveCount), LevelId::MoveCountLevel25);
    EXPECT_EQ(modes.GetGameModeProgressString(GameMode::MoveCount), "25 / 25");
}

TEST_F(ControllersTest, ControllersSeeATreeReplacedAfterTheyWereMade) {
    SavedDataModel loaded;
    loaded.GameModesModel.SelectedLevel = LevelId::MoveCountLevel4;
    loaded.GameModesModel.GameModes[1].ViewedTheEndScene = true;
    // The fixture has already built the controllers, so one that had copied the tree at
    // construction would still report the defaults below.
    holder.SetRuntimeValue(loaded);
    EXPECT_EQ(modes.SelectedLevel(), LevelId::MoveCountLevel4);
    EXPECT_TRUE(modes.GetViewedTheEndScene(GameMode::MoveCount));
    // The opposite direction: a write through the controller has to land in the holder's current
    // tree. Index 0 is the timer mode and index 1 the move-count mode.
    modes.SetViewedTheEndScene(GameMode::Timer, true);
    EXPECT_TRUE(holder.RuntimeValue().GameModesModel.GameModes[0].ViewedTheEndScene);
}

TEST_F(ControllersTest, MissingEntriesAreNoneOrProgrammingErrors) {
    // Plain lookups answer an unknown id with null, while calls that need the entry to exist throw
    // std::logic_error. Callers of the lookups therefore have to check for null.
    const auto badMode = static_cast<GameMode>(7);
    EXPECT_EQ(modes.GetGameModeModel(badMode), nullptr);
    // The level id is valid but belongs to the other mode; the search is confined to the list of
    // the given mode.
    EXPECT_EQ(modes.GetLevelProgressModel(GameMode::Timer, LevelId::MoveCountLevel1), nullptr);
    EXPECT_THROW(modes.UnlockLevel(GameMode::Timer, LevelId::MoveCountLevel1), std::logic_error);
    EXPECT_THROW(modes.GetViewedTheEndScene(badMode), std::logic_error);
    EXPECT_EQ(prizes.GetPrize(static_cast<PrizeId>(17)), nullptr);
    EXPECT_THROW(prizes.IsPrizeLocked(static_cast<PrizeId>(17)), std::logic_error);
    EXPECT_EQ(achievements.Get(static_cast<AchievementId>(9)), nullptr);
    EXPECT_THROW(achievements.IncrementProgress(static_cast<AchievementId>(9)), std::logic_error);
    // An emptied list has no last level. std::out_of_range derives from std::logic_error, so this
    // expectation is narrower than the ones above.
    holder.RuntimeValue().GameModesModel.GameModes[0].LevelsProgress.clear();
    EXPECT_THROW(modes.GetLastLevelInGameMode(GameMode::Timer), std::out_of_range);
}

TEST_F(ControllersTest, SelectedPrizesByType) {
    const std::pair<PrizeTypeEnum, PrizeId> defaults[] = {
        {PrizeTypeEnum::Character, PrizeId::VuzizCharacter},
        {PrizeTypeEnum::Items, PrizeId::VuzizItems},
        {PrizeTypeEnum::NPCs, PrizeId::VuzizNPCs},
        {PrizeTypeEnum::Supermarket, PrizeId::VuzizSupermarket},
        {PrizeTypeEnum::ShoppingCart, PrizeId::VuzizShoppingCart},
    };
    for (const auto& [type, prize] : defaults) {
        EXPECT_EQ(prizes.GetSelectedPrize(type), prize);
    }
    // Read back from the raw fields, so that a setter and getter sharing the same wrong mapping
    // from type to field could not hide it.
    prizes.SetSelectedPrize(PrizeTypeEnum::ShoppingCart, PrizeId::HueShoppingCart);
    prizes.SetSelectedPrize(PrizeTypeEnum::NPCs, PrizeId::VazadoNPCs);
    EXPECT_EQ(holder.RuntimeValue().PrizesModel.SelectedShoppingCart, PrizeId::HueShoppingCart);
    EXPECT_EQ(holder.RuntimeValue().PrizesModel.SelectedNPCPack, PrizeId::VazadoNPCs);

    // A copy, not a reference, so the comparison of whole trees can reveal a change. Setting an
    // unknown prize type is silently ignored, whereas reading one throws because there is no prize
    // to return.
    const SavedDataModel before = holder.RuntimeValue();
    prizes.SetSelectedPrize(static_cast<PrizeTypeEnum>(5), PrizeId::ZerovuItems);
    EXPECT_EQ(holder.RuntimeValue(), before);
    EXPECT_THROW(prizes.GetSelectedPrize(static_cast<PrizeTypeEnum>(5)), std::invalid_argument);

    EXPECT_TRUE(prizes.IsPrizeLocked(PrizeId::ZerovuItems));
    prizes.UnlockPrize(PrizeId::ZerovuItems);
    EXPECT_FALSE(prizes.IsPrizeLocked(PrizeId::ZerovuItems));
}

TEST_F(ControllersTest, AchievementProgressStopsAtItsTarget) {
    EXPECT_EQ(achievements.GetTotalAchievementsCompleted(), "0 / 9");
    // Five steps against a target of 2: the first two count and the other three leave the progress
    // at 2.
    for (int step = 0; step < 5; ++step) {
        achievements.IncrementProgress(AchievementId::CompleteLevel10ForEachGameMode);
    }
    EXPECT_EQ(achievements.Get(AchievementId::CompleteLevel10ForEachGameMode)->Progress, 2);
    // A single step does not finish this achievement, so only the capped one is counted in the
    // total.
    achievements.IncrementProgress(AchievementId::Achieve3StarsForEachLevelPlayingTheTimerGameMode);
    EXPECT_EQ(achievements.GetTotalAchievementsCompleted(), "1 / 9");
    // Compares addresses: GetAll must hand out the holder's own list rather than a copy.
    EXPECT_EQ(&achievements.GetAll(), &holder.RuntimeValue().AchievementsModel.AchievementModels);
}

TEST_F(ControllersTest, ConsentCountsOnlyForTheLatestPolicy) {
    EXPECT_FALSE(privacy.IsConsentGivenForPrivacyPolicyLatestVersion());
    // Consent was given, but for version 2 while the latest is 3, so it does not count. Giving
    // consent through the controller also stores version 3 beside the flag.
    holder.RuntimeValue().PrivacyPolicy = {true, 2};
    EXPECT_FALSE(privacy.IsConsentGivenForPrivacyPolicyLatestVersion());
    privacy.SetIsConsentGivenForPrivacyPolicyLatestVersion(true);
    EXPECT_TRUE(privacy.IsConsentGivenForPrivacyPolicyLatestVersion());
    EXPECT_EQ(holder.RuntimeValue().PrivacyPolicy.Version, 3);
    privacy.SetIsConsentGivenForPrivacyPolicyLatestVersion(false);
    EXPECT_FALSE(privacy.IsConsentGivenForPrivacyPolicyLatestVersion());
}

}  // namespace
