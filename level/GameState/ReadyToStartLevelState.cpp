/*
 * Holds the level until the shopper first moves, then hands over to Playing. The entry unlocks the
 * controls and subscribes to MovedEvent; the subscription kept in firstMove_ is released on exit,
 * on disable or when the move arrives.
 */
#include "level/GameState/ReadyToStartLevelState.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/QuitLevelButton.h"

namespace Assets::Scripts::GameState {

void ReadyToStartLevelState::Awake() {
    audioManager->LoadSound(Audio::SoundId::InStoreMusic);
}

void ReadyToStartLevelState::OnStateEntered() {
    gameModeManager->OnReadyToStartLevelStateEntered();
    GetTime().SetTimeScale(1.0f);
    audioManager->Pause(false);
    gameControlsUI->SetShowGameControls(true);
    quitButton->SetIsInteractable(true);
    Character::Character& shopper = *characterManager->Character();
    shopper.SetIsUserInputEnabled(true);
    firstMove_ = shopper.MovedEvent.Subscribe([this] { OnCharacterMovedForTheFirstTime(); });
    if (swingingAislesManager) {
        swingingAislesManager->SetIsAudioEnabled(true);
    }
    audioManager->FadeIn(Audio::SoundId::InStoreMusic, 2.0f);
}

void ReadyToStartLevelState::OnStateExited() {
    firstMove_.Reset();
}

void ReadyToStartLevelState::OnDisable() {
    // The callback captures this, so it must not stay subscribed once the component is disabled.
    firstMove_.Reset();
}

void ReadyToStartLevelState::OnCharacterMovedForTheFirstTime() {
    // Released before the transition so later moves cannot request Playing again. After a debug
    // intro the machine's current state is LevelIntro, so OnStateExited is not called here to do
    // it.
    firstMove_.Reset();
    gameStateMachine->SetState(GameStateEnum::Playing);
}

}  // namespace Assets::Scripts::GameState
