#include "level/GameState/GameStateMachine.h"

#include "level/GameState/BaseState.h"

namespace Assets::Scripts::GameState {

void GameStateMachine::Start() {
    SetState(GameStateEnum::LevelIntro);
}

void GameStateMachine::SetState(GameStateEnum newStateId) {
    BaseState* found = FindState(newStateId);
    if (found == nullptr) {
        return;
    }
    if (BaseState* current = currentState_.Get()) {
        current->OnStateExited();
        previousState_ = current->Id();
    }
    found->OnStateEntered();
    // Only now: a transition made from inside the entry is overwritten here,
    // which the debug path of the intro relies on.
    currentState_ = found;
}

GameStateEnum GameStateMachine::GetGameState() const {
    const BaseState* current = currentState_.Get();
    return current != nullptr ? current->Id() : GameStateEnum::LevelIntro;
}

BaseState* GameStateMachine::FindState(GameStateEnum id) const {
    for (const auto& state : states) {
        if (state && state->Id() == id) {
            return state.Get();
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::GameState
