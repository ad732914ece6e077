#pragma once

#include "progress/Achievements/AchievementTask.h"

namespace Assets::Scripts::ScoreObserver {
class ScoreObserverManager;
}

namespace Assets::Scripts::Achievements {

// Counts the first time a level is won with three stars, per mode.
class Achieve3StarsForEachLevelPlayingGameMode : public AchievementTask {
public:
    Achieve3StarsForEachLevelPlayingGameMode(
        const GameState::LevelSceneData& levelSceneData,
        SavedData::GameModesModelController& gameModesModelController,
        SavedData::AchievementsModelController& achievementsModelController,
        const ScoreObserver::ScoreObserverManager& scoreObserverManager)
        : AchievementTask(levelSceneData, gameModesModelController, achievementsModelController),
          scoreObserverManager_(scoreObserverManager) {}

    void Run() override;

private:
    const ScoreObserver::ScoreObserverManager& scoreObserverManager_;
};

}  // namespace Assets::Scripts::Achievements
