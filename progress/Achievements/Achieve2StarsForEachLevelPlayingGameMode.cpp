#include "progress/Achievements/Achieve2StarsForEachLevelPlayingGameMode.h"

#include "level/GameState/LevelSceneData.h"
#include "level/ScoreObserver/BaseScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"

namespace Assets::Scripts::Achievements {

void Achieve2StarsForEachLevelPlayingGameMode::Run() {
    using ScoreObserver::StarRatingEnum;
    const StarRatingEnum star = scoreObserverManager_.ScoreObserver()->GetScore();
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
