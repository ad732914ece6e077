/*
 * Shows the result of a won level, then waits for the level-complete tasks to decide which ways on
 * to offer. Open subscribes to the tasks' event, fills in the stars and the comparison with the
 * saved best, and locks the option buttons. The event's result then turns on the next level, the
 * end scene or the prize button and sets the title. Initialise has to run first, since it makes
 * the controller that reads the saved progress. The click handlers pass the chosen destination to
 * inGameMenusManager.
 */
#include "ui/Menus/WinMenu.h"

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Image.h"
#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/LevelSceneData.h"
#include "level/ScoreObserver/BaseScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"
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

namespace {

int StarsOf(SavedData::LevelProgress progress) {
    switch (progress) {
        case SavedData::LevelProgress::OneStar:
            return 1;
        case SavedData::LevelProgress::TwoStar:
            return 2;
        case SavedData::LevelProgress::ThreeStar:
            return 3;
        // Progress without a star, such as a locked level, counts as 0.
        default:
            return 0;
    }
}

// "★★☆": the best as the player saw it on the star bar.
std::string StarsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        // A count of 0 or less gives three hollow stars, and 3 or more gives three filled ones.
        text += i < stars ? "\u2605" : "\u2606";
    }
    return text;
}

}  // namespace

WinMenu::WinMenu() {
    id = InGameMenuId::Win;
}

// Defined here, where GameModesModelController is a complete type, as a unique_ptr needs in order
// to delete it.
WinMenu::~WinMenu() = default;

void WinMenu::Initialise() {
    gameModesModelController_ =
        std::make_unique<SavedData::GameModesModelController>(*savedDataScriptableObject);
    // Locked until the tasks report, so the player cannot move on before the next level is
    // decided.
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
    ShowWhatThePlayerDid();
    InGameMenu::Open();
    // No way on until the tasks have decided it. Locked after showing, since a
    // locking panel unlocks itself when it is enabled.
    SetOptionsInteractable(false);
}

void WinMenu::OnDisable() {
    // Ends the subscription, whose handler captures this, so a disabled menu no longer reacts. The
    // next Open subscribes again.
    tasksCompleted_.Reset();
}

void WinMenu::AllTasksCompletedEvent(const LevelCompleteTasks::LevelCompleteTasksResult& result) {
    const OnLevelCompleteNextStepEnum next = result.OnLevelCompleteNextStep;
    // ShowPrizeUnlockedUI requests its own title, so the level complete title is left out in that
    // case.
    if (next != OnLevelCompleteNextStepEnum::ShowPrizeUnlockedOnly) {
        DropPendingTextRequests();
        RequestTitle(levelCompleteTitleKey);
    }
    const bool nextLevel = next == OnLevelCompleteNextStepEnum::ShowPlayNextLevelAndOptions;
    const bool theEnd = next == OnLevelCompleteNextStepEnum::ShowTheEndSceneOnly ||
                        next == OnLevelCompleteNextStepEnum::ShowTheEndSceneAndOptions;
    // ShowTheEndSceneOnly shows the end button with the options locked, while
    // ShowTheEndSceneAndOptions unlocks them too. The prize case leaves all three flags false.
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

void WinMenu::ShowWhatThePlayerDid() {
    const ScoreObserver::BaseScoreObserver* observer = scoreObserverManager->ScoreObserver();
    starsEarned_ = observer != nullptr ? static_cast<int>(observer->GetScore()) : 0;
    const auto* progress = gameModesModelController_->GetLevelProgressModel(
        levelSceneData->SelectedGameMode(), levelSceneData->SelectedLevel());
    // Taken from the saved record as it stands now, so it is the old best only while the new
    // result has not been written. No record counts as 0 stars.
    previousBestStars_ = progress != nullptr ? StarsOf(progress->Progress) : 0;
    // The range test protects the index into earnedStarsSprites; outside 0 to 3 the picture keeps
    // the sprite it has.
    if (earnedStarsImage && starsEarned_ >= 0 && starsEarned_ <= 3) {
        earnedStarsImage->SetSprite(earnedStarsSprites[static_cast<size_t>(starsEarned_)]);
    }
    const GameModes::BaseGameMode* mode = gameModeManager->CurrentGameMode();
    if (playerResultText && mode != nullptr) {
        playerResultText->SetArguments({mode->GetPlayerResult()});
        playerResultText->SetKey(mode->GetPlayerResultKey());
    }
    ShowBest();
    if (playerResult) {
        playerResult->SetActive(true);
    }
}

void WinMenu::ShowBest() {
    if (!bestResultText) {
        return;
    }
    // Earning 2 with a best of 1 is a new best, 2 with 2 equals it, and 1 with 3 shows the kept
    // best as three filled stars. A first win with 0 stars counts as equalled, since a missing
    // record is 0 too.
    if (starsEarned_ > previousBestStars_) {
        bestResultText->SetArguments({});
        bestResultText->SetKey(newBestKey);
    } else if (starsEarned_ == previousBestStars_) {
        bestResultText->SetArguments({});
        bestResultText->SetKey(bestEqualledKey);
    } else {
        bestResultText->SetArguments({StarsText(previousBestStars_)});
        bestResultText->SetKey(bestKeptKey);
    }
}

void WinMenu::ShowPrizeUnlockedUI() {
    // The prize button is the only way on: the main menu shows the prize. Its
    // message takes the place of the result.
    if (playerResult) {
        playerResult->SetActive(false);
    }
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
    // Without a model for the selected level there is no scene to go to, and the press does
    // nothing.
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
