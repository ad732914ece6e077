/*
 * Shared steps for the achievement rules: one reads the won level's stored progress, the other
 * picks which of two achievements to advance.
 */
#include "progress/Achievements/AchievementTask.h"

#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"

namespace Assets::Scripts::Achievements {

std::optional<SavedData::LevelProgress> AchievementTask::ProgressBefore() const {
    const auto* before = gameModesModelController.GetLevelProgressModel(
        levelSceneData.SelectedGameMode(), levelSceneData.SelectedLevel());
    // A level without an entry is kept apart from one stored as ZeroStars, so callers must test
    // the optional before comparing it.
    if (before == nullptr) {
        return std::nullopt;
    }
    return before->Progress;
}

void AchievementTask::IncrementForMode(SavedData::AchievementId timer,
                                       SavedData::AchievementId moveCount) {
    achievementsModelController.IncrementProgress(
        levelSceneData.SelectedGameMode() == GameModes::GameMode::MoveCount ? moveCount : timer);
}

}  // namespace Assets::Scripts::Achievements
