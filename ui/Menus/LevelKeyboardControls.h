#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"

namespace engine {
class FocusNavigator;
class Input;
}  // namespace engine
namespace Assets::Scripts::GameState {
class GameStateMachine;
}
namespace Assets::Scripts::Level {
class LevelIntro;
class QuitLevelButton;
}  // namespace Assets::Scripts::Level

namespace Assets::Scripts::Menus {

class InGameMenusManager;
class QuitInGameMenu;

// The level's keys besides walking, for desktop players: any key skips the
// intro (the window's own function keys aside), Escape pauses where the pause
// button would and, in the pause menu, continues; an open in-game menu is
// handed to the focus navigator (the arrows and Tab move the focus, Space or
// Enter press the focused button), and no menu leaves the keys to the shopper.
class LevelKeyboardControls : public engine::Component {
public:
    // Set in the scene.
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<Level::LevelIntro> levelIntro{*this, "levelIntro"};
    engine::Required<Level::QuitLevelButton> quitLevelButton{*this, "quitLevelButton"};
    engine::Required<InGameMenusManager> inGameMenusManager{*this, "inGameMenusManager"};
    engine::Required<QuitInGameMenu> quitInGameMenu{*this, "quitInGameMenu"};
    // Works the open menu; updates after this component on the same object.
    engine::Required<engine::FocusNavigator> focusNavigator{*this, "focusNavigator"};

protected:
    void Update() override;

private:
    void SkipIntroOnAnyKey(const engine::Input& input);
    void PauseOrContinueOnEscape(const engine::Input& input);
    void HandTheOpenMenuToTheNavigator();
};

}  // namespace Assets::Scripts::Menus
