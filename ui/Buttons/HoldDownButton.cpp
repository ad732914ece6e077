/*
 * Runs the base button's own press and release handling first, then tells the listeners of OnDown
 * or OnUp.
 */
#include "ui/Buttons/HoldDownButton.h"

namespace Assets::Scripts::Buttons {

void HoldDownButton::OnPointerDown(const engine::PointerEventData& event) {
    engine::Button::OnPointerDown(event);
    OnDown.Invoke();
}

void HoldDownButton::OnPointerUp(const engine::PointerEventData& event) {
    engine::Button::OnPointerUp(event);
    OnUp.Invoke();
}

}  // namespace Assets::Scripts::Buttons
