/*
 * Adds to the achievement of the mode played when the level's earlier progress was ZeroStars; a
 * level that already had stars adds nothing on a replay.
 */
#include "progress/Achievements/Achieve1StarForEachLevelPlayingGameMode.h"

namespace Assets::Scripts::Achievements {

void Achieve1StarForEachLevelPlayingGameMode::Run() {
    const auto before = ProgressBefore();
    if (!before || *before != SavedData::LevelProgress::ZeroStars) {
        return;
    }
    IncrementForMode(SavedData::AchievementId::Achieve1StarForEachLevelPlayingTheTimerGameMode,
                     SavedData::AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode);
}

}  // namespace Assets::Scripts::Achievements
