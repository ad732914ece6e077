/*
 * Converts the star rating of a finished level into saved progress, then reports the same level,
 * mode and rating to analytics. Run pulls the rating from the score source and the mode and level
 * from the scene data, so both must already describe the level just played. The saved value goes
 * through GameModesModelController, which keeps the best result.
 */
#include "progress/LevelCompleteTasks/SaveScoreTask.h"

#include "app/Analytics/AnalyticsManager.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/LevelProgress.h"

namespace Assets::Scripts::LevelCompleteTasks {
namespace {

// A rating other than One, Two or Three is stored as ZeroStars, so it never counts as a completed
// level.
SavedData::LevelProgress ProgressFor(ScoreObserver::StarRatingEnum star) {
    switch (star) {
        case ScoreObserver::StarRatingEnum::One:
            return SavedData::LevelProgress::OneStar;
        case ScoreObserver::StarRatingEnum::Two:
            return SavedData::LevelProgress::TwoStar;
        case ScoreObserver::StarRatingEnum::Three:
            return SavedData::LevelProgress::ThreeStar;
        default:
            return SavedData::LevelProgress::ZeroStars;
    }
}

}  // namespace

SaveScoreTask::SaveScoreTask(SavedData::SavedDataScriptableObject& savedData,
                             const LevelCompleteTasks::LevelScore& scoreObserverManager,
                             const LevelCompleteTasks::LevelPlayed& levelSceneData,
                             std::unique_ptr<Analytics::AnalyticsManager> analyticsManager)
    : gameModesModelController_(std::make_unique<SavedData::GameModesModelController>(savedData)),
      scoreObserverManager_(scoreObserverManager),
      levelSceneData_(levelSceneData),
      analyticsManager_(std::move(analyticsManager)) {}

SaveScoreTask::~SaveScoreTask() = default;

void SaveScoreTask::Run() {
    const ScoreObserver::StarRatingEnum star = scoreObserverManager_.GetScore();
    const auto mode = levelSceneData_.SelectedGameMode();
    const auto level = levelSceneData_.SelectedLevel();
    // Throws std::logic_error when the saved data has no such level in that mode, and then nothing
    // is reported.
    gameModesModelController_->SetLevelProgress(mode, level, ProgressFor(star));
    if (analyticsManager_) {
        // Sends the rating of this run, not the stored best: replaying a ThreeStar level for one
        // star reports One while the save keeps ThreeStar.
        analyticsManager_->RecordLevelComplete(level, mode, star);
    }
}

}  // namespace Assets::Scripts::LevelCompleteTasks
