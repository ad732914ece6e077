/*
 * Opens the level. The game mode is told first in both cases; then a debug level moves the camera
 * to the shopper and hands on, while a normal one locks the controls before the intro plays.
 */
#include "level/GameState/LevelIntroGameState.h"

#include "actors/Camera_/LevelCameraManager.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/GameStateMachine.h"
#include "level/GameState/LevelSceneData.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/LevelIntro.h"
#include "level/Level/QuitLevelButton.h"

namespace Assets::Scripts::GameState {

void LevelIntroGameState::OnStateEntered() {
    gameModeManager->CurrentGameMode()->OnLevelIntroStateEntered();
    if (levelSceneData->IsDebugMode()) {
        levelCameraManager->FollowCharacter();
        levelCameraManager->SetDampingOn(true);
        // This call is nested in the SetState that entered the intro: the ready state's entry runs
        // here, then the outer call stores LevelIntro as current, so the next transition exits
        // this state, not the ready one.
        gameStateMachine->SetState(GameStateEnum::ReadyToStartLevel);
        return;
    }
    gameControlsUI->SetShowGameControls(false);
    quitButton->SetIsInteractable(false);
    characterManager->Character()->SetIsUserInputEnabled(false);
    levelIntro->Play();
}

}  // namespace Assets::Scripts::GameState
