/*
 * Keeps the value and reports it through OnValueUpdated, whether it was set by a click or by
 * SetValue.
 */
#include "ui/Buttons/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Assets::Scripts::Buttons {

// An override must call this, or button_ stays empty and OnEnable subscribes to nothing.
void ToggleButton::Awake() {
    button_ = GetGameObject().GetComponent<engine::Button>();
}

void ToggleButton::OnEnable() {
    if (button_) {
        click_ = button_->OnClick().Subscribe([this] { Toggle(); });
    }
}

void ToggleButton::OnDisable() {
    click_.Reset();
}

void ToggleButton::SetValue(bool value) {
    value_ = value;
    // Runs even when the value is unchanged, so a first SetValue(false) still draws the off state.
    OnValueUpdated(value_);
}

void ToggleButton::Toggle() {
    value_ = !value_;
    OnValueUpdated(value_);
}

}  // namespace Assets::Scripts::Buttons
