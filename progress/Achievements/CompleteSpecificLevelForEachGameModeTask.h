/*
 * Ties a list of level ids to one achievement, using the progress lookup and the controllers
 * inherited from AchievementTask.
 */
#pragma once

#include <vector>

#include "progress/Achievements/AchievementTask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/SavedData/AchievementId.h"
#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::Achievements {

// Counts the first win of a given level number, once in each mode.
class CompleteSpecificLevelForEachGameModeTask : public AchievementTask {
public:
    // The list is moved in and owned by the rule; the three references are borrowed and must stay
    // valid as long as the rule is used.
    CompleteSpecificLevelForEachGameModeTask(
        const LevelCompleteTasks::LevelPlayed& levelSceneData,
        SavedData::GameModesModelController& gameModesModelController,
        SavedData::AchievementsModelController& achievementsModelController,
        std::vector<SavedData::LevelId> levels, SavedData::AchievementId achievementId)
        : AchievementTask(levelSceneData, gameModesModelController, achievementsModelController),
          levels_(std::move(levels)),
          achievementId_(achievementId) {}

    void Run() override;

private:
    // Holds one id per mode as AchievementTaskManager fills it, for example TimerLevel1 and
    // MoveCountLevel1.
    const std::vector<SavedData::LevelId> levels_;
    const SavedData::AchievementId achievementId_;
};

}  // namespace Assets::Scripts::Achievements
