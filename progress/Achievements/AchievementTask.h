#pragma once

#include <optional>

#include "progress/LevelCompleteTasks/ITask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/SavedData/AchievementId.h"
#include "progress/SavedData/LevelProgress.h"

namespace Assets::Scripts::SavedData {
class AchievementsModelController;
class GameModesModelController;
}  // namespace Assets::Scripts::SavedData

namespace Assets::Scripts::Achievements {

// What every achievement rule shares: the won level and the two controllers.
class AchievementTask : public LevelCompleteTasks::ITask {
public:
    AchievementTask(const LevelCompleteTasks::LevelPlayed& levelSceneData,
                    SavedData::GameModesModelController& gameModesModelController,
                    SavedData::AchievementsModelController& achievementsModelController)
        : levelSceneData(levelSceneData),
          gameModesModelController(gameModesModelController),
          achievementsModelController(achievementsModelController) {}

protected:
    // The won level's recorded progress before this win; none if it has no entry.
    std::optional<SavedData::LevelProgress> ProgressBefore() const;
    // Advances the one of the two per-mode achievements that matches the won level's mode.
    void IncrementForMode(SavedData::AchievementId timer, SavedData::AchievementId moveCount);

    const LevelCompleteTasks::LevelPlayed& levelSceneData;
    SavedData::GameModesModelController& gameModesModelController;
    SavedData::AchievementsModelController& achievementsModelController;
};

}  // namespace Assets::Scripts::Achievements
