#pragma once

#include <memory>

#include "progress/LevelCompleteTasks/ITask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"

namespace Assets::Scripts::SavedData {
class GameModesModelController;
class SavedDataScriptableObject;
}  // namespace Assets::Scripts::SavedData

namespace Assets::Scripts::LevelCompleteTasks {

struct LevelCompleteTasksResult;

// Unlocks and selects the next level of the mode, whatever the stars; after
// the mode's last level the way on is the end scene.
class ProgressPlayerToNextLevelTask : public ITask {
public:
    ProgressPlayerToNextLevelTask(SavedData::SavedDataScriptableObject& savedData,
                                  LevelCompleteTasksResult& result,
                                  const LevelCompleteTasks::LevelPlayed& levelSceneData);
    ~ProgressPlayerToNextLevelTask() override;

    void Run() override;

private:
    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController_;
    LevelCompleteTasksResult& result_;
    const LevelCompleteTasks::LevelPlayed& levelSceneData_;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
