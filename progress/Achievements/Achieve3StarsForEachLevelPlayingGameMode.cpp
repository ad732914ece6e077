/*
 * Counts a level when this win earns three stars and the earlier progress was anything below that.
 */
#include "progress/Achievements/Achieve3StarsForEachLevelPlayingGameMode.h"

namespace Assets::Scripts::Achievements {

void Achieve3StarsForEachLevelPlayingGameMode::Run() {
    if (scoreObserverManager_.GetScore() != ScoreObserver::StarRatingEnum::Three) {
        return;
    }
    const auto before = ProgressBefore();
    // Replaying a level already at ThreeStar stops here, so it is counted once per climb to three
    // stars.
    if (!before || *before == SavedData::LevelProgress::ThreeStar) {
        return;
    }
    IncrementForMode(
        SavedData::AchievementId::Achieve3StarsForEachLevelPlayingTheTimerGameMode,
        SavedData::AchievementId::Achieve3StarsForEachLevelPlayingTheMoveCountGameMode);
}

}  // namespace Assets::Scripts::Achievements
