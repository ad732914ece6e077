/*
 * Suspends a level behind the quit menu. The class has no exit step, so the clock, sound and input
 * stay off until a later state's entry turns them on.
 */
#include "level/GameState/PausedGameState.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/Level/GameControlsUI.h"
#include "level/Menus/InGameMenus.h"

namespace Assets::Scripts::GameState {

void PausedGameState::OnStateEntered() {
    // Playing sets the scale back to 1, while RandomPicker keeps it at 0.
    GetTime().SetTimeScale(0.0f);
    audioManager->Pause(true);
    gameModeManager->CurrentGameMode()->OnPausedStateEntered();
    characterManager->Character()->SetIsUserInputEnabled(false);
    gameControlsUI->SetShowGameControls(false);
    inGameMenusManager->OpenMenu(Menus::InGameMenuId::Quit);
}

}  // namespace Assets::Scripts::GameState
