#include "level/Level/QuitLevelButton.h"

#include "engine/ui/Button.h"
#include "level/GameState/GameStateMachine.h"

namespace Assets::Scripts::Level {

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
