#pragma once

#include "level/GameState/BaseState.h"

namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::Level {
class GameControlsUI;
}
namespace Assets::Scripts::Phone {
class PhoneMessagesController;
}

namespace Assets::Scripts::GameState {

// A random picker's show: the level is frozen exactly as in a pause, without
// the menu, and the phone is silenced.
class RandomPickerGameState : public BaseState {
public:
    RandomPickerGameState() : BaseState(GameStateEnum::RandomPicker) {}

    // Set in the scene; the phone may be empty.
    engine::Ref<Level::GameControlsUI> gameControlsUI;
    engine::Ref<Character::CharacterManager> characterManager;
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;

    void OnStateEntered() override;
    void OnStateExited() override;
};

}  // namespace Assets::Scripts::GameState
