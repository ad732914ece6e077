#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Assets::Scripts::Menus {

// Which button of an open menu the keyboard works: at first the menu's
// leading button (the first usable one in its hierarchy: continue, next
// level, replay); the arrows and Tab move along the usable buttons as the
// player sees them, left to right; Space and Enter press the focused one.
class MenuKeyboardFocus {
public:
    // Follows this menu from now on (null: none); focuses its leading button.
    void SetMenu(engine::GameObject* menu);
    engine::GameObject* Menu() const { return menu_.Get(); }
    // Moves the focus by steps along the buttons, wrapping around.
    void Move(int steps);
    // Presses the focused button; false when there is none to press.
    bool PressFocused();
    // The focused button, refocused on the leading one when it stopped being usable.
    engine::Button* Focused();

private:
    void Focus(engine::Button* button);
    std::vector<engine::Button*> UsableButtonsLeftToRight() const;
    engine::Button* LeadingButton() const;

    engine::Ref<engine::GameObject> menu_;
    engine::Ref<engine::Button> focused_;
};

}  // namespace Assets::Scripts::Menus
