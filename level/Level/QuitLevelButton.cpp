#include "level/Level/QuitLevelButton.h"

#include "engine/ui/Button.h"
#include "level/GameState/GameStateMachine.h"

namespace Assets::Scripts::Level {

// The game states open the button once there is something to pause; a tap
// that lands before the intro has begun would pause a level that never
// entered a state, and the intro would then run under the open menu.
void QuitLevelButton::Awake() {
    SetIsInteractable(false);
}

void QuitLevelButton::OnEnable() {
    if (button) {
        click_ = button->OnClick().Subscribe([this] { Pause(); });
    }
}

void QuitLevelButton::OnDisable() {
    click_.Reset();
}

void QuitLevelButton::Pause() {
    SetIsInteractable(false);
    gameStateMachine->SetState(GameState::GameStateEnum::Paused);
}

void QuitLevelButton::SetIsInteractable(bool value) {
    if (button) {
        button->SetInteractable(value);
    }
}

bool QuitLevelButton::IsInteractable() const {
    return button && button->Interactable();
}

}  // namespace Assets::Scripts::Level
