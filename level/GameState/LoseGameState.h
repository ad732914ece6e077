/*
 * Declares the state that closes a failed level, mostly as links to the parts its entry drives in
 * turn. It overrides no exit, so the clock it stops and the input it locks are not restored by
 * this class.
 */
#pragma once

#include "engine/core/Required.h"

#include <memory>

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
namespace Assets::Scripts::Analytics {
class AnalyticsManager;
}

namespace Assets::Scripts::GameState {

class LevelSceneData;

// The level is lost: freeze, show the lose menu, report the failure.
class LoseGameState : public BaseState {
public:
    // Defined in the .cpp like the destructor, since a constructor may also have to destroy
    // analyticsManager_, whose type is only declared here.
    LoseGameState();
    ~LoseGameState() override;

    // Set in the scene; the phone may be empty.
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Character::CharacterManager> characterManager{*this, "characterManager"};
    engine::Required<Level::GameControlsUI> gameControlsUI{*this, "gameControlsUI"};
    // Decides the debug exit and supplies the level and mode for the failure report.
    engine::Required<LevelSceneData> levelSceneData{*this, "levelSceneData"};
    engine::Required<Menus::InGameMenus> inGameMenusManager{*this, "inGameMenusManager"};
    engine::Ref<Phone::PhoneMessagesController> phoneMessagesController;
    engine::Required<Level::QuitLevelButton> quitButton{*this, "quitButton"};

    void OnStateEntered() override;

protected:
    void Awake() override;

private:
    // Null until Awake builds it from the context; the entry uses it without a check, so Awake
    // must run first.
    std::unique_ptr<Analytics::AnalyticsManager> analyticsManager_;
};

}  // namespace Assets::Scripts::GameState
