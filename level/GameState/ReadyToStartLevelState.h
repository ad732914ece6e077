#pragma once

#include "engine/core/Subscription.h"
#include "level/GameState/BaseState.h"

namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Level {
class GameControlsUI;
class QuitLevelButton;
}  // namespace Assets::Scripts::Level

namespace Assets::Scripts::GameState {

class GameStateMachine;

// The level waits for the first move: controls on, hint shown, music fades in.
// The shopper's first step starts play.
class ReadyToStartLevelState : public BaseState {
public:
    ReadyToStartLevelState() : BaseState(GameStateEnum::ReadyToStartLevel) {}

    // Set in the scene.
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<Character::CharacterManager> characterManager;
    engine::Ref<Level::GameControlsUI> gameControlsUI;
    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<Level::QuitLevelButton> quitButton;

    void OnStateEntered() override;
    void OnStateExited() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnCharacterMovedForTheFirstTime();

    engine::Subscription firstMove_;
};

}  // namespace Assets::Scripts::GameState
