#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "level/GameState/BaseState.h"
#include "level/GameState/SwingingAislesAudio.h"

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
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<Level::GameControlsUI> gameControlsUI{*this, "gameControlsUI"};
    engine::Required<GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<Level::QuitLevelButton> quitButton{*this, "quitButton"};
    // Empty in a level without swinging aisles.
    engine::Ref<SwingingAislesAudio> swingingAislesManager;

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
