/*
 * Compares a loaded saved-data tree with a freshly constructed default one, then puts questions to
 * the three controllers built on the same holder. The first broken rule aborts the process, which
 * a fuzzer records as a crash. The stored values are checked before the controllers use them, so a
 * bad value is reported by name rather than through whatever a controller does with it.
 */
#pragma once

#include <cstdio>
#include <cstdlib>

#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/PrizesModelController.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace fuzz {

// Unlike assert, this still checks in builds that define NDEBUG.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "saved-data invariant broken: %s\n", what);
        std::abort();
    }
}

// What the rest of the game relies on after any load: every default key is
// present in its place, every value is inside its enumeration or range, and
// the controllers answer for every valid id.
inline void CheckTree(Assets::Scripts::SavedData::SavedDataScriptableObject& holder) {
    using namespace Assets::Scripts::SavedData;
    const SavedDataModel& tree = holder.RuntimeValue();
    const SavedDataModel defaults;
    const auto& achievements = tree.AchievementsModel.AchievementModels;
    // The size has to be settled first, because the loop uses one index for both the loaded and
    // the default list.
    Require(achievements.size() == 9, "nine achievements");
    for (size_t index = 0; index < achievements.size(); ++index) {
        const AchievementModel& achievement = achievements[index];
        Require(achievement.AchievementId() ==
                        defaults.AchievementsModel.AchievementModels[index].AchievementId() &&
                    achievement.Target() ==
                        defaults.AchievementsModel.AchievementModels[index].Target(),
                "achievement ids and targets are the defaults");
        // Both ends are allowed: with a target of 10, progress 0 and 10 pass, while -1 and 11
        // abort.
        Require(achievement.Progress >= 0 && achievement.Progress <= achievement.Target(),
                "achievement progress within its target");
    }
    const auto& modes = tree.GameModesModel.GameModes;
    Require(modes.size() == 2, "two game modes");
    for (size_t mode = 0; mode < modes.size(); ++mode) {
        const auto& levels = modes[mode].LevelsProgress;
        const auto& defaultLevels = defaults.GameModesModel.GameModes[mode].LevelsProgress;
        Require(modes[mode].Id == defaults.GameModesModel.GameModes[mode].Id, "mode ids in place");
        // The expected count comes from the default tree, mode by mode, and must hold before the
        // loop below indexes both lists.
        Require(levels.size() == defaultLevels.size(), "level counts");
        for (size_t level = 0; level < levels.size(); ++level) {
            Require(levels[level].LevelId == defaultLevels[level].LevelId, "level ids in place");
            Require(IsValid(levels[level].Progress), "level progress valid");
        }
    }
    Require(IsValid(tree.GameModesModel.SelectedLevel), "selected level valid");
    const auto& unlocks = tree.PrizesModel.Unlocks;
    Require(unlocks.size() == 17, "seventeen prizes");
    for (size_t index = 0; index < unlocks.size(); ++index) {
        Require(unlocks[index].Id == defaults.PrizesModel.Unlocks[index].Id, "prize ids in place");
    }

    GameModesModelController modesController(holder);
    PrizesModelController prizes(holder);
    AchievementsModelController achievementsController(holder);
    for (GameMode mode : {GameMode::Timer, GameMode::MoveCount}) {
        Require(IsValid(modesController.GetNextUncompleteLevelToPlay(mode)), "next level");
        // The result is dropped on purpose: the call only has to return without crashing for this
        // tree.
        modesController.GetGameModeProgressString(mode);
    }
    // Types and prize ids are cast from consecutive numbers starting at 0, so the loops reach each
    // value below its count without naming it.
    for (int32_t type = 0; type < kPrizeTypeCount; ++type) {
        const PrizeId selected = prizes.GetSelectedPrize(static_cast<PrizeTypeEnum>(type));
        Require(IsValid(selected), "selected prize valid");
    }
    for (int32_t id = 0; id < kPrizeIdCount; ++id) {
        // Either answer is acceptable here; what matters is that the lookup copes with each id.
        prizes.IsPrizeLocked(static_cast<PrizeId>(id));
    }
    achievementsController.GetTotalAchievementsCompleted();
}

}  // namespace fuzz
