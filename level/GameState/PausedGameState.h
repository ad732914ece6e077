#pragma once

#include "level/GameState/BaseState.h"

namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Level {
class GameControlsUI;
}
namespace Assets::Scripts::Menus {
class InGameMenusManager;
}

namespace Assets::Scripts::GameState {

// Freezes the level and opens the quit menu; its continue button returns to
// the state before the pause.
class PausedGameState : public BaseState {
public:
    PausedGameState() : BaseState(GameStateEnum::Paused) {}

    // Set in the scene.
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<Level::GameControlsUI> gameControlsUI;
    engine::Ref<Menus::InGameMenusManager> inGameMenusManager;
    engine::Ref<Character::CharacterManager> characterManager;

    void OnStateEntered() override;
};

}  // namespace Assets::Scripts::GameState
