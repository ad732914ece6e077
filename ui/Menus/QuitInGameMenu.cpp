/*
 * Resumes a paused game: the visible menu is closed first, then the state machine returns to its
 * previous state.
 */
#include "ui/Menus/QuitInGameMenu.h"

#include "level/GameState/GameStateMachine.h"
#include "ui/Menus/InGameMenusManager.h"

namespace Assets::Scripts::Menus {

void QuitInGameMenu::ContinueGame() {
    inGameMenusManager->CloseCurrentVisibleMenu();
    gameStateMachine->SetState(gameStateMachine->PreviousState());
}

}  // namespace Assets::Scripts::Menus
