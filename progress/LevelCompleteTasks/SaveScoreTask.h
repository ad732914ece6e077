/*
 * Declares the task that saves a level's stars and reports them. It owns its progress controller
 * and analytics manager, but borrows the score source and level data, which must outlive it.
 */
#pragma once

#include <memory>

#include "progress/LevelCompleteTasks/ITask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/LevelCompleteTasks/LevelScore.h"

namespace Assets::Scripts::SavedData {
// Forward declarations are enough here because the members are only held through std::unique_ptr.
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
                  const LevelCompleteTasks::LevelScore& scoreObserverManager,
                  const LevelCompleteTasks::LevelPlayed& levelSceneData,
                  std::unique_ptr<Analytics::AnalyticsManager> analyticsManager);
    // Defined in the .cpp, where the owned types are complete, as std::unique_ptr needs for
    // deletion.
    ~SaveScoreTask() override;

    void Run() override;

private:
    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController_;
    const LevelCompleteTasks::LevelScore& scoreObserverManager_;
    const LevelCompleteTasks::LevelPlayed& levelSceneData_;
    // May be null, in which case Run saves without reporting.
    std::unique_ptr<Analytics::AnalyticsManager> analyticsManager_;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
