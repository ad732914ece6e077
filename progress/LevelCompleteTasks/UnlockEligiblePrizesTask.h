/*
 * Declares the task that grants a level's prize. Run goes to CheckForPrizesToUnlock, which decides
 * whether a prize is due, and that calls UnlockPrize, which applies it. The task owns only its
 * prizes controller; the session, result, level data and catalogue are borrowed and must outlive
 * it.
 */
#pragma once

#include <memory>

#include "progress/LevelCompleteTasks/ITask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"

namespace Assets::Scripts::Data {
class GameSessionSO;
}
namespace Assets::Scripts::Prizes {
class PrizeDataModelScriptableObject;
struct PrizeDataModel;
}  // namespace Assets::Scripts::Prizes
namespace Assets::Scripts::SavedData {
class PrizesModelController;
class SavedDataScriptableObject;
}  // namespace Assets::Scripts::SavedData
namespace Assets::Scripts::Theme {
class UIThemeDataScriptableObject;
}

namespace Assets::Scripts::LevelCompleteTasks {

struct LevelCompleteTasksResult;

// Unlocks the prize tied to the won level, the first time only: the player
// uses it at once and the main menu will show it off.
class UnlockEligiblePrizesTask : public ITask {
public:
    UnlockEligiblePrizesTask(SavedData::SavedDataScriptableObject& savedData,
                             Data::GameSessionSO& gameSessionData, LevelCompleteTasksResult& result,
                             const LevelCompleteTasks::LevelPlayed& levelSceneData,
                             const Prizes::PrizeDataModelScriptableObject& prizeData,
                             Theme::UIThemeDataScriptableObject* uiThemeData);
    // Defined in the .cpp because deleting the controller needs its complete type.
    ~UnlockEligiblePrizesTask() override;

    void Run() override { CheckForPrizesToUnlock(); }
    void CheckForPrizesToUnlock();
    // Does not test the lock itself: calling it directly selects and announces the prize again
    // even if it was already won.
    void UnlockPrize(const Prizes::PrizeDataModel& prizeDataModel);

private:
    std::unique_ptr<SavedData::PrizesModelController> prizesModelController_;
    Data::GameSessionSO& gameSessionData_;
    // Written only when a prize is unlocked, so the caller must give it a sensible value
    // beforehand.
    LevelCompleteTasksResult& result_;
    const LevelCompleteTasks::LevelPlayed& levelSceneData_;
    const Prizes::PrizeDataModelScriptableObject& prizeData_;
    // Not owned and may be null; then a supermarket prize is still saved and selected, but no
    // theme is set.
    Theme::UIThemeDataScriptableObject* uiThemeData_;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
