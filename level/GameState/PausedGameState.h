#pragma once

#include "engine/core/Required.h"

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
class InGameMenus;
}

namespace Assets::Scripts::GameState {

// Freezes the level and opens the quit menu; its continue button returns to
// the state before the pause.
class PausedGameState : public BaseState {
public:
    PausedGameState() : BaseState(GameStateEnum::Paused) {}

    // Set in the scene.
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Level::GameControlsUI> gameControlsUI{*this, "gameControlsUI"};
    engine::Required<Menus::InGameMenus> inGameMenusManager{*this, "inGameMenusManager"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};

    void OnStateEntered() override;
};

}  // namespace Assets::Scripts::GameState
