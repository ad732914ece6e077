#include "ui/Menus/WinMenu.h"

#include "progress/Data/LevelDataSO.h"
#include "progress/Data/MainMenuLaunchArgumentEnum.h"
#include "progress/Data/SceneId.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksManager.h"
#include "progress/SavedData/GameModesModelController.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/InGameMenusManager.h"

namespace Assets::Scripts::Menus {

using LevelCompleteTasks::OnLevelCompleteNextStepEnum;

WinMenu::WinMenu() {
    id = InGameMenuId::Win;
}

WinMenu::~WinMenu() = default;

void WinMenu::Initialise() {
    gameModesModelController_ =
        std::make_unique<SavedData::GameModesModelController>(*savedDataScriptableObject);
    playNextLevelButton->SetInteractable(false);
    prizeUnlockedButton->SetActive(false);
    theEndSceneButton->SetActive(false);
    FinalGameStateMenu::Initialise();
}

void WinMenu::Open() {
    tasksCompleted_ = levelCompleteTasksManager->AllTasksCompletedEvent.Subscribe(
        [this](const LevelCompleteTasks::LevelCompleteTasksResult& result) {
            AllTasksCompletedEvent(result);
        });
    InGameMenu::Open();
    // No way on until the tasks have decided it. Locked after showing, since a
    // locking panel unlocks itself when it is enabled.
    SetOptionsInteractable(false);
}

void WinMenu::OnDisable() {
    tasksCompleted_.Reset();
}

void WinMenu::AllTasksCompletedEvent(const LevelCompleteTasks::LevelCompleteTasksResult& result) {
    const OnLevelCompleteNextStepEnum next = result.OnLevelCompleteNextStep;
    if (next != OnLevelCompleteNextStepEnum::ShowPrizeUnlockedOnly) {
        DropPendingTextRequests();
        RequestTitle(levelCompleteTitleKey);
    }
    const bool nextLevel = next == OnLevelCompleteNextStepEnum::ShowPlayNextLevelAndOptions;
    const bool theEnd = next == OnLevelCompleteNextStepEnum::ShowTheEndSceneOnly ||
                        next == OnLevelCompleteNextStepEnum::ShowTheEndSceneAndOptions;
    const bool options =
        nextLevel || next == OnLevelCompleteNextStepEnum::ShowTheEndSceneAndOptions;
    playNextLevelButton->SetActive(nextLevel);
    playNextLevelButton->SetInteractable(nextLevel);
    theEndSceneButton->SetActive(theEnd);
    SetOptionsInteractable(options);
    if (next == OnLevelCompleteNextStepEnum::ShowPrizeUnlockedOnly) {
        ShowPrizeUnlockedUI();
    }
}

void WinMenu::ShowPrizeUnlockedUI() {
    // The prize button is the only way on: the main menu shows the prize.
    prizeUnlockedButton->SetActive(true);
    RequestTitle(prizeUnlockedTitleKey);
    RequestInfo(prizeUnlockedInfoKey);
}

void WinMenu::SetOptionsInteractable(bool value) {
    if (optionButtons) {
        optionButtons->Interactable(value);
    }
}

void WinMenu::GoToNextLevel() {
    // The tasks have advanced the selected level to the next one.
    const Data::LevelModel* next =
        levelDataSO->GetLevelModel(gameModesModelController_->SelectedLevel());
    if (next != nullptr) {
        inGameMenusManager->GoToAnotherScene(next->SceneId());
    }
}

void WinMenu::OnPrizeUnlockedButtonClicked() {
    inGameMenusManager->GoToMainMenuScene(Data::MainMenuLaunchArgumentEnum::ShowPrizeUnlocked);
}

void WinMenu::OnTheEndSceneButtonClicked() {
    inGameMenusManager->GoToAnotherScene(SceneLoading::SceneId::TheEnd);
}

}  // namespace Assets::Scripts::Menus
