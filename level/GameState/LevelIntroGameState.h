#pragma once

#include "engine/core/Required.h"

#include "level/GameState/BaseState.h"

namespace Assets::Scripts::Character {
class CharacterManager;
}
namespace Assets::Scripts::Camera_ {
class LevelCameraManager;
}
namespace Assets::Scripts::Level {
class GameControlsUI;
class LevelIntro;
class QuitLevelButton;
}  // namespace Assets::Scripts::Level

namespace Assets::Scripts::GameState {

class GameStateMachine;
class LevelSceneData;

// Sets up the mode's display, locks the controls and plays the intro flight.
// In debug mode it skips the intro and goes straight to ReadyToStartLevel.
class LevelIntroGameState : public BaseState {
public:
    LevelIntroGameState() : BaseState(GameStateEnum::LevelIntro) {}

    // Set in the scene.
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<Level::GameControlsUI> gameControlsUI{*this, "gameControlsUI"};
    engine::Required<GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<Camera_::LevelCameraManager> levelCameraManager{*this, "levelCameraManager"};
    engine::Required<Level::LevelIntro> levelIntro{*this, "levelIntro"};
    engine::Required<LevelSceneData> levelSceneData{*this, "levelSceneData"};
    engine::Required<Level::QuitLevelButton> quitButton{*this, "quitButton"};

    void OnStateEntered() override;
};

}  // namespace Assets::Scripts::GameState
