#include "progress/LevelCompleteTasks/LevelCompleteTasksManager.h"

#include "app/Analytics/AnalyticsManager.h"
#include "engine/core/Context.h"
#include "progress/Achievements/AchievementTaskManager.h"
#include "progress/LevelCompleteTasks/ProgressPlayerToNextLevelTask.h"
#include "progress/LevelCompleteTasks/SaveScoreTask.h"
#include "progress/LevelCompleteTasks/UnlockEligiblePrizesTask.h"
#include "progress/SavedData/SavedDataWriter.h"

namespace Assets::Scripts::LevelCompleteTasks {

LevelCompleteTasksManager::LevelCompleteTasksManager() = default;

LevelCompleteTasksManager::~LevelCompleteTasksManager() = default;

void LevelCompleteTasksManager::Awake() {
    result_ = LevelCompleteTasksResult{};
    // The order matters: the achievements look at each level's progress as it
    // was before this win, and the last task may override the prize's next step.
    tasks_.push_back(std::make_unique<Achievements::AchievementTaskManager>(
        *levelSceneData, *savedData, *scoreObserverManager));
    tasks_.push_back(std::make_unique<SaveScoreTask>(
        *savedData, *scoreObserverManager, *levelSceneData,
        std::make_unique<Analytics::AnalyticsManager>(GetContext().analytics)));
    tasks_.push_back(std::make_unique<UnlockEligiblePrizesTask>(
        *savedData, *gameSessionData, result_, *levelSceneData, *prizeDataModelScriptableObject,
        uiThemeDataScriptableObject.Get()));
    tasks_.push_back(
        std::make_unique<ProgressPlayerToNextLevelTask>(*savedData, result_, *levelSceneData));
    if (!savedDataWriter_) {
        savedDataWriter_ = std::make_unique<SavedData::SavedDataWriter>(*savedData);
    }
}

void LevelCompleteTasksManager::SetSavedDataWriter(
    std::unique_ptr<SavedData::ISaveDataWriter> writer) {
    savedDataWriter_ = std::move(writer);
}

void LevelCompleteTasksManager::Run() {
    for (auto& task : tasks_) {
        task->Run();
    }
    // Once, after every task: whatever the player does next, the progress is on disk.
    savedDataWriter_->Save();
    AllTasksCompletedEvent.Invoke(result_);
}

}  // namespace Assets::Scripts::LevelCompleteTasks
