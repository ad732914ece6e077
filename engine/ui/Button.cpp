/*
 * Raises the click event, with pointer clicks and Press sharing one interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) {
        onClick_.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    Press();
}

}  // namespace engine
