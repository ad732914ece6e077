/*
 * Declares the state that closes a won level, mostly as links to the parts its entry drives in
 * turn. The entry first asks levelSceneData whether this is a debug level and, if so, only quits.
 * No exit is overridden, so the stopped clock and locked input are not restored by this class.
 */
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
class QuitLevelButton;
}  // namespace Assets::Scripts::Level
namespace Assets::Scripts::Menus {
class InGameMenus;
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
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<Level::GameControlsUI> gameControlsUI{*this, "gameControlsUI"};
    // Run as the last step of a normal entry, once the mode has settled the rating and the menu is
    // open.
    engine::Required<LevelCompleteTasks::LevelCompleteTasksManager> levelCompleteTasksManager{
        *this, "levelCompleteTasksManager"};
    engine::Required<Menus::InGameMenus> inGameMenusManager{*this, "inGameMenusManager"};
    engine::Required<LevelSceneData> levelSceneData{*this, "levelSceneData"};
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;
    engine::Required<Level::QuitLevelButton> quitButton{*this, "quitButton"};

    void OnStateEntered() override;

protected:
    // Loads the level-complete sound ahead of the entry that plays it.
    void Awake() override;
};

}  // namespace Assets::Scripts::GameState
