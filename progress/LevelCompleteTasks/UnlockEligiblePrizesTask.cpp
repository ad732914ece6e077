/*
 * Looks up the prize tied to the level just played and, if it is still locked, grants it. Granting
 * touches four places in turn: the saved prizes, the UI theme for supermarket prizes, the session
 * data read by the main menu, and the shared result that says what to show next. With no prize to
 * grant, all of them stay as they were.
 */
#include "progress/LevelCompleteTasks/UnlockEligiblePrizesTask.h"

#include "progress/Data/GameSessionSO.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksResult.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"
#include "progress/SavedData/PrizesModelController.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::LevelCompleteTasks {

UnlockEligiblePrizesTask::UnlockEligiblePrizesTask(
    SavedData::SavedDataScriptableObject& savedData, Data::GameSessionSO& gameSessionData,
    LevelCompleteTasksResult& result, const LevelCompleteTasks::LevelPlayed& levelSceneData,
    const Prizes::PrizeDataModelScriptableObject& prizeData,
    Theme::UIThemeDataScriptableObject* uiThemeData)
    : prizesModelController_(std::make_unique<SavedData::PrizesModelController>(savedData)),
      gameSessionData_(gameSessionData),
      result_(result),
      levelSceneData_(levelSceneData),
      prizeData_(prizeData),
      uiThemeData_(uiThemeData) {}

UnlockEligiblePrizesTask::~UnlockEligiblePrizesTask() = default;

void UnlockEligiblePrizesTask::CheckForPrizesToUnlock() {
    // Many levels carry no prize: TimerLevel7 finds ZerovuSupermarket, while TimerLevel8 gives
    // nullptr and the task ends here.
    const Prizes::PrizeDataModel* prize = prizeData_.Get(levelSceneData_.SelectedLevel());
    // A prize won before changes nothing; the stars play no part.
    if (prize != nullptr && prizesModelController_->IsPrizeLocked(prize->Id)) {
        UnlockPrize(*prize);
    }
}

void UnlockEligiblePrizesTask::UnlockPrize(const Prizes::PrizeDataModel& prizeDataModel) {
    prizesModelController_->UnlockPrize(prizeDataModel.Id);
    prizesModelController_->SetSelectedPrize(prizeDataModel.PrizeType, prizeDataModel.Id);
    // Only supermarket prizes change the theme, and the theme data is optional, so a null pointer
    // just skips this step.
    if (prizeDataModel.PrizeType == SavedData::PrizeTypeEnum::Supermarket && uiThemeData_) {
        uiThemeData_->SetTheme(prizeDataModel.Id);
    }
    // The menu needs both parts: the launch argument says that a prize is to be shown, and this
    // record says which one.
    gameSessionData_.SetPrizeToShowOff(
        Data::PrizeUnlockedData{prizeDataModel.Id, prizeDataModel.PrizeType});
    gameSessionData_.SetMainMenuLaunchArgument(Data::MainMenuLaunchArgumentEnum::ShowPrizeUnlocked);
    // Replaces any next step already in the shared result, so a task that writes this field later
    // would win over the prize.
    result_.OnLevelCompleteNextStep = OnLevelCompleteNextStepEnum::ShowPrizeUnlockedOnly;
}

}  // namespace Assets::Scripts::LevelCompleteTasks
