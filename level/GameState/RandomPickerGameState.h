#pragma once

#include "engine/core/Required.h"

#include "level/GameState/BaseState.h"

namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::Level {
class GameControlsUI;
class QuitLevelButton;
}  // namespace Assets::Scripts::Level
namespace Assets::Scripts::Phone {
class PhoneMessagesController;
}

namespace Assets::Scripts::GameState {

// A random picker's show: the level is frozen exactly as in a pause, without
// the menu, and the phone is silenced. The show itself is heard and can be
// paused, also when it is entered again from the pause menu.
class RandomPickerGameState : public BaseState {
public:
    RandomPickerGameState() : BaseState(GameStateEnum::RandomPicker) {}

    // Set in the scene; the phone may be empty.
    engine::Required<Level::GameControlsUI> gameControlsUI{*this, "gameControlsUI"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Level::QuitLevelButton> quitButton{*this, "quitButton"};
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;

    void OnStateEntered() override;
    void OnStateExited() override;
};

}  // namespace Assets::Scripts::GameState
