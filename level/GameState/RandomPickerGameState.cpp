#include "level/GameState/RandomPickerGameState.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/GameModeManager.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Phone/PhoneMessagesController.h"

namespace Assets::Scripts::GameState {

void RandomPickerGameState::OnStateEntered() {
    GetTime().SetTimeScale(0.0f);
    // A picker's show pauses the mode exactly as a pause does.
    gameModeManager->OnPausedStateEntered();
    characterManager->Character()->SetIsUserInputEnabled(false);
    if (Phone::PhoneMessagesController* phone = phoneMessagesController.Get()) {
        phone->Silence();
    }
    gameControlsUI->SetShowGameControls(false);
    // Back from the pause menu the show goes on with its sound, and the pause
    // button (which disabled itself when pressed) works again.
    audioManager->Pause(false);
    quitButton->SetIsInteractable(true);
}

void RandomPickerGameState::OnStateExited() {
    // Messages stay forbidden until play resumes.
    if (Phone::PhoneMessagesController* phone = phoneMessagesController.Get()) {
        phone->ClearMessages();
    }
}

}  // namespace Assets::Scripts::GameState
