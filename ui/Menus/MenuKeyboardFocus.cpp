/*
 * Keeps the keyboard focus on one usable button of the current menu. SetMenu chooses the menu and
 * its first focus, Move shifts the focus in screen order, and PressFocused presses the button in
 * focus. The latter two consult Focused, which picks a new button when the old one is gone or no
 * longer interactable.
 */
#include "ui/Menus/MenuKeyboardFocus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::Menus {
namespace {

float ScreenX(const engine::Button& button) {
    const auto* rect = button.GetGameObject().GetComponent<engine::RectTransform>();
    // A button without a rectangle sorts as if its centre were at 0.
    return rect != nullptr ? rect->ScreenRect().Center().x : 0.0f;
}

}  // namespace

void MenuKeyboardFocus::SetMenu(engine::GameObject* menu) {
    Focus(nullptr);
    menu_ = menu;
    // A null menu has no leading button, so nothing is focused then.
    Focus(LeadingButton());
}

std::vector<engine::Button*> MenuKeyboardFocus::UsableButtonsLeftToRight() const {
    if (!menu_) {
        return {};
    }
    std::vector<engine::Button*> buttons = menu_->GetComponentsInChildren<engine::Button>();
    std::erase_if(buttons, [](const engine::Button* button) { return !button->IsInteractable(); });
    // Stable, so buttons with the same centre, as in a vertical column, keep the order in which
    // the menu lists them.
    std::stable_sort(
        buttons.begin(), buttons.end(),
        [](const engine::Button* a, const engine::Button* b) { return ScreenX(*a) < ScreenX(*b); });
    return buttons;
}

// Takes the first usable button in the menu's own order, which need not be the leftmost.
engine::Button* MenuKeyboardFocus::LeadingButton() const {
    if (!menu_) {
        return nullptr;
    }
    for (engine::Button* button : menu_->GetComponentsInChildren<engine::Button>()) {
        if (button->IsInteractable()) {
            return button;
        }
    }
    return nullptr;
}

void MenuKeyboardFocus::Focus(engine::Button* button) {
    if (engine::Button* previous = focused_.Get(); previous != nullptr && previous != button) {
        previous->SetFocused(false);
    }
    focused_ = button;
    if (button != nullptr) {
        button->SetFocused(true);
    }
}

engine::Button* MenuKeyboardFocus::Focused() {
    engine::Button* focused = focused_.Get();
    if (focused == nullptr || !focused->IsInteractable()) {
        // Buttons come and go as a menu decides its way on (the win menu).
        Focus(LeadingButton());
    }
    return focused_.Get();
}

void MenuKeyboardFocus::Move(int steps) {
    const std::vector<engine::Button*> buttons = UsableButtonsLeftToRight();
    if (buttons.empty()) {
        Focus(nullptr);
        return;
    }
    const auto found = std::find(buttons.begin(), buttons.end(), Focused());
    const auto count = static_cast<int>(buttons.size());
    const int from = found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin());
    // The second remainder brings negative results back into range: with 4 buttons, -1 from index
    // 0 gives -1, then 3, while +1 from index 3 gives 0.
    const int to = ((from + steps) % count + count) % count;
    Focus(buttons[static_cast<size_t>(to)]);
}

bool MenuKeyboardFocus::PressFocused() {
    engine::Button* button = Focused();
    if (button == nullptr) {
        // False tells the caller that no usable button was there to press.
        return false;
    }
    button->Press();
    return true;
}

}  // namespace Assets::Scripts::Menus
