#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "ui/Menus/MenuKeyboardFocus.h"

namespace engine {
class Input;
}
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
// button would and, in the pause menu, continues; in an open in-game menu the
// arrows and Tab move the focus and Space or Enter press the focused button.
class LevelKeyboardControls : public engine::Component {
public:
    // Set in the scene.
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    engine::Required<Level::LevelIntro> levelIntro{*this, "levelIntro"};
    engine::Required<Level::QuitLevelButton> quitLevelButton{*this, "quitLevelButton"};
    engine::Required<InGameMenusManager> inGameMenusManager{*this, "inGameMenusManager"};
    engine::Required<QuitInGameMenu> quitInGameMenu{*this, "quitInGameMenu"};

    const MenuKeyboardFocus& Focus() const { return focus_; }

protected:
    void Update() override;

private:
    void SkipIntroOnAnyKey(const engine::Input& input);
    // True when the key was taken.
    bool PauseOrContinueOnEscape(const engine::Input& input);
    void WorkTheOpenMenu(const engine::Input& input);

    MenuKeyboardFocus focus_;
};

}  // namespace Assets::Scripts::Menus
