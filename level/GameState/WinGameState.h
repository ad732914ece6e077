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
class QuitLevelButton;
}  // namespace Assets::Scripts::Level
namespace Assets::Scripts::Menus {
class InGameMenusManager;
}
namespace Assets::Scripts::Phone {
class PhoneMessagesController;
}
namespace Assets::Scripts::LevelCompleteTasks {
class LevelCompleteTasksManager;
}

namespace Assets::Scripts::GameState {

class LevelSceneData;

// The level is won: freeze, show the win menu, then turn the win into progress.
class WinGameState : public BaseState {
public:
    WinGameState() : BaseState(GameStateEnum::Win) {}

    // Set in the scene; the phone may be empty.
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<Character::CharacterManager> characterManager;
    engine::Ref<Level::GameControlsUI> gameControlsUI;
    engine::Ref<LevelCompleteTasks::LevelCompleteTasksManager> levelCompleteTasksManager;
    engine::Ref<Menus::InGameMenusManager> inGameMenusManager;
    engine::Ref<LevelSceneData> levelSceneData;
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;
    engine::Ref<Level::QuitLevelButton> quitButton;

    void OnStateEntered() override;

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::GameState
