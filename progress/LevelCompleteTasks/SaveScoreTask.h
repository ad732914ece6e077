#pragma once

#include <memory>

#include "progress/LevelCompleteTasks/ITask.h"

namespace Assets::Scripts::ScoreObserver {
class ScoreObserverManager;
}
namespace Assets::Scripts::GameState {
class LevelSceneData;
}
namespace Assets::Scripts::SavedData {
class GameModesModelController;
class SavedDataScriptableObject;
}  // namespace Assets::Scripts::SavedData
namespace Assets::Scripts::Analytics {
class AnalyticsManager;
}

namespace Assets::Scripts::LevelCompleteTasks {

// Records the stars of the win (progress only ever rises) and reports it.
class SaveScoreTask : public ITask {
public:
    SaveScoreTask(SavedData::SavedDataScriptableObject& savedData,
                  const ScoreObserver::ScoreObserverManager& scoreObserverManager,
                  const GameState::LevelSceneData& levelSceneData,
                  std::unique_ptr<Analytics::AnalyticsManager> analyticsManager);
    ~SaveScoreTask() override;

    void Run() override;

private:
    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController_;
    const ScoreObserver::ScoreObserverManager& scoreObserverManager_;
    const GameState::LevelSceneData& levelSceneData_;
    std::unique_ptr<Analytics::AnalyticsManager> analyticsManager_;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
