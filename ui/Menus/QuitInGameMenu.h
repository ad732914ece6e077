#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "ui/Menus/InGameMenu.h"

namespace Assets::Scripts::GameState {
class GameStateMachine;
}

namespace Assets::Scripts::Menus {

class InGameMenusManager;

// The pause menu; continuing returns to the state before the pause.
class QuitInGameMenu : public InGameMenu {
public:
    QuitInGameMenu() { id = InGameMenuId::Quit; }

    // Set in the scene.
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<InGameMenusManager> inGameMenusManager{*this, "inGameMenusManager"};

    // The continue button.
    void ContinueGame();
};

}  // namespace Assets::Scripts::Menus
