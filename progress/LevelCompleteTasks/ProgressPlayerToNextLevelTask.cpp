/*
 * Moves the player on after a win by updating the saved levels and the shared result. Run picks an
 * end-scene step after the mode's last level; otherwise it unlocks and selects the following one.
 * It reads the step left by the prize task, so it must run after that task.
 */
#include "progress/LevelCompleteTasks/ProgressPlayerToNextLevelTask.h"

#include "progress/LevelCompleteTasks/LevelCompleteTasksResult.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::LevelCompleteTasks {

ProgressPlayerToNextLevelTask::ProgressPlayerToNextLevelTask(
    SavedData::SavedDataScriptableObject& savedData, LevelCompleteTasksResult& result,
    const LevelCompleteTasks::LevelPlayed& levelSceneData)
    : gameModesModelController_(std::make_unique<SavedData::GameModesModelController>(savedData)),
      result_(result),
      levelSceneData_(levelSceneData) {}

ProgressPlayerToNextLevelTask::~ProgressPlayerToNextLevelTask() = default;

void ProgressPlayerToNextLevelTask::Run() {
    const auto mode = levelSceneData_.SelectedGameMode();
    const auto level = levelSceneData_.SelectedLevel();
    // Tested before adding 1, since the id after a mode's last level is not in that mode:
    // TimerLevel40 is 39, and 40 is MoveCountLevel1.
    if (level == gameModesModelController_->GetLastLevelInGameMode(mode)) {
        // The end scene replaces a prize show-off chosen by the prize task.
        result_.OnLevelCompleteNextStep =
            gameModesModelController_->GetViewedTheEndScene(mode)
                ? OnLevelCompleteNextStepEnum::ShowTheEndSceneAndOptions
                : OnLevelCompleteNextStepEnum::ShowTheEndSceneOnly;
        return;
    }
    const auto next = static_cast<SavedData::LevelId>(static_cast<int32_t>(level) + 1);
    gameModesModelController_->UnlockLevel(mode, next);
    gameModesModelController_->SetSelectedLevel(next);
    // A pending prize keeps its step, though the next level is already unlocked and selected by
    // now.
    if (result_.OnLevelCompleteNextStep != OnLevelCompleteNextStepEnum::ShowPrizeUnlockedOnly) {
        result_.OnLevelCompleteNextStep = OnLevelCompleteNextStepEnum::ShowPlayNextLevelAndOptions;
    }
}

}  // namespace Assets::Scripts::LevelCompleteTasks
