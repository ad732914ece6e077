#pragma once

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
    engine::Ref<Character::CharacterManager> characterManager;
    engine::Ref<Level::GameControlsUI> gameControlsUI;
    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<Camera_::LevelCameraManager> levelCameraManager;
    engine::Ref<Level::LevelIntro> levelIntro;
    engine::Ref<LevelSceneData> levelSceneData;
    engine::Ref<Level::QuitLevelButton> quitButton;

    void OnStateEntered() override;
};

}  // namespace Assets::Scripts::GameState
