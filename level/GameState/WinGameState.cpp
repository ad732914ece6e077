#include "level/GameState/WinGameState.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/LevelSceneData.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Menus/InGameMenus.h"
#include "level/Phone/PhoneMessagesController.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksManager.h"

namespace Assets::Scripts::GameState {

void WinGameState::Awake() {
    audioManager->LoadSound(Audio::SoundId::LevelComplete);
}

void WinGameState::OnStateEntered() {
    if (QuitApplicationInDebugMode(*levelSceneData)) {
        return;
    }
    GetTime().SetTimeScale(0.0f);
    // Before the tasks: the mode lifts a zero rating to one star.
    gameModeManager->OnWinStateEntered();
    characterManager->Character()->SetIsUserInputEnabled(false);
    if (Phone::PhoneMessagesController* phone = phoneMessagesController.Get()) {
        phone->Silence();
    }
    quitButton->SetIsInteractable(false);
    gameControlsUI->SetShowGameControls(false);
    audioManager->Play(Audio::SoundId::LevelComplete);
    // Before the tasks: the menu must hear their completion even when it is immediate.
    inGameMenusManager->OpenMenu(Menus::InGameMenuId::Win);
    levelCompleteTasksManager->Run();
}

}  // namespace Assets::Scripts::GameState
