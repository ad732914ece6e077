#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/GameState/GameStateEnum.h"

namespace Assets::Scripts::GameState {

class BaseState;

// Walks the level through its states. Nothing else changes the state: every
// transition is a SetState call by the part that raises it.
class GameStateMachine : public engine::Component {
public:
    // Set in the scene: one component per state, found by its id (first match).
    std::vector<engine::Ref<BaseState>> states;

    // Exits the current state (recording it as the previous one), then enters
    // the new one, which becomes current only after its entry has returned.
    // An id with no state component changes nothing.
    void SetState(GameStateEnum newStateId);

    // The id of the current state; LevelIntro before the first transition.
    GameStateEnum GetGameState() const;

    GameStateEnum PreviousState() const { return previousState_; }
    void SetPreviousState(GameStateEnum state) { previousState_ = state; }

protected:
    void Start() override;

private:
    BaseState* FindState(GameStateEnum id) const;

    GameStateEnum previousState_ = GameStateEnum::LevelIntro;
    engine::Ref<BaseState> currentState_;
};

}  // namespace Assets::Scripts::GameState
