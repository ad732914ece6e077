#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}
namespace Assets::Scripts::GameState {
class GameStateMachine;
}

namespace Assets::Scripts::Level {

// The pause button of the HUD; its click pauses the level.
class QuitLevelButton : public engine::Component {
public:
    // Set in the scene.
    engine::Required<engine::Button> button{*this, "button"};
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};

    // Locks the button first, so a double tap pauses once.
    void Pause();
    void SetIsInteractable(bool value);
    bool IsInteractable() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription click_;
};

}  // namespace Assets::Scripts::Level
