/*
 * Checks the stars of this win first, then the level's earlier progress, and counts only a step up
 * to two stars or more.
 */
#include "progress/Achievements/Achieve2StarsForEachLevelPlayingGameMode.h"

namespace Assets::Scripts::Achievements {

void Achieve2StarsForEachLevelPlayingGameMode::Run() {
    using ScoreObserver::StarRatingEnum;
    const StarRatingEnum star = scoreObserverManager_.GetScore();
    // Three stars count here as well, so going straight from none to three is not missed.
    if (star != StarRatingEnum::Two && star != StarRatingEnum::Three) {
        return;
    }
    const auto before = ProgressBefore();
    if (!before || (*before != SavedData::LevelProgress::ZeroStars &&
                    *before != SavedData::LevelProgress::OneStar)) {
        return;
    }
    IncrementForMode(
        SavedData::AchievementId::Achieve2StarsForEachLevelPlayingTheTimerGameMode,
        SavedData::AchievementId::Achieve2StarsForEachLevelPlayingTheMoveCountGameMode);
}

}  // namespace Assets::Scripts::Achievements
