/*
 * Declares a task that needs the score of the win besides what the base task takes, hence its own
 * constructor.
 */
#pragma once

#include "progress/Achievements/AchievementTask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/LevelCompleteTasks/LevelScore.h"

namespace Assets::Scripts::Achievements {

// Counts the first time a level is won with two stars or more, per mode.
class Achieve2StarsForEachLevelPlayingGameMode : public AchievementTask {
public:
    // The first three arguments go on to the base task; only the score source is kept here.
    Achieve2StarsForEachLevelPlayingGameMode(
        const LevelCompleteTasks::LevelPlayed& levelSceneData,
        SavedData::GameModesModelController& gameModesModelController,
        SavedData::AchievementsModelController& achievementsModelController,
        const LevelCompleteTasks::LevelScore& scoreObserverManager)
        : AchievementTask(levelSceneData, gameModesModelController, achievementsModelController),
          scoreObserverManager_(scoreObserverManager) {}

    void Run() override;

private:
    // Held by reference, so it must outlive the task. The score is read when Run is called, not at
    // construction.
    const LevelCompleteTasks::LevelScore& scoreObserverManager_;
};

}  // namespace Assets::Scripts::Achievements
