/*
 * Puts the level into play, both on the first move and after a pause. Each entry sets the clock,
 * sound, camera damping, quit button and input afresh, because the states before it do not restore
 * what they switched off.
 */
#include "level/GameState/PlayingGameState.h"

#include "actors/Camera_/LevelCameraManager.h"
#include "app/Audio/AudioManager.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Phone/PhoneMessagesController.h"

namespace Assets::Scripts::GameState {

void PlayingGameState::OnStateEntered() {
    gameModeManager->CurrentGameMode()->OnPlayingStateEntered();
    GetTime().SetTimeScale(1.0f);
    // Undoes the Pause(true) of PausedGameState; without it a resumed level would keep its sound
    // paused.
    audioManager->Pause(false);
    levelCameraManager->SetDampingOn(true);
    quitButton->SetIsInteractable(true);
    characterManager->Character()->SetIsUserInputEnabled(true);
    if (Phone::PhoneMessagesController* phone = phoneMessagesController.Get()) {
        // Messages are allowed before the opening one is requested below.
        phone->SetAllowNewMessages(true);
        // Once per level: a return from a pause does not repeat it.
        if (isFirstMove_) {
            phone->ShowHeyCanYouPickMeUpSomeThingsFromTheStoreMessage();
            isFirstMove_ = false;
        }
    }
}

}  // namespace Assets::Scripts::GameState
