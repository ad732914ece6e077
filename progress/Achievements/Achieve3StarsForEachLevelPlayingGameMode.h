/*
 * Declares the three-star task, which asks a score source for the stars of the win in addition to
 * the base task's data.
 */
#pragma once

#include "progress/Achievements/AchievementTask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/LevelCompleteTasks/LevelScore.h"

namespace Assets::Scripts::Achievements {

// Counts the first time a level is won with three stars, per mode.
class Achieve3StarsForEachLevelPlayingGameMode : public AchievementTask {
public:
    // Passes the level and the two controllers to the base task and keeps the score source for
    // Run.
    Achieve3StarsForEachLevelPlayingGameMode(
        const LevelCompleteTasks::LevelPlayed& levelSceneData,
        SavedData::GameModesModelController& gameModesModelController,
        SavedData::AchievementsModelController& achievementsModelController,
        const LevelCompleteTasks::LevelScore& scoreObserverManager)
        : AchievementTask(levelSceneData, gameModesModelController, achievementsModelController),
          scoreObserverManager_(scoreObserverManager) {}

    void Run() override;

private:
    // A reference, not a copy: the score source has to live at least until Run has been called.
    const LevelCompleteTasks::LevelScore& scoreObserverManager_;
};

}  // namespace Assets::Scripts::Achievements
