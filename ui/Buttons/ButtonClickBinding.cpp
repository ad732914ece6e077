/*
 * Forwards a button's clicks to the scene's callback, which is tested at each click, so it may be
 * assigned after enabling.
 */
#include "ui/Buttons/ButtonClickBinding.h"

#include "engine/ui/Button.h"

namespace Assets::Scripts::Buttons {

void ButtonClickBinding::OnEnable() {
    if (button) {
        click_ = button->OnClick().Subscribe([this] {
            if (onClick) {
                onClick();
            }
        });
    }
}

void ButtonClickBinding::OnDisable() {
    click_.Reset();
}

}  // namespace Assets::Scripts::Buttons
