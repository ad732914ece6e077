/*
 * Swaps the icon's sprite to match the value; without an icon nothing is drawn.
 */
#include "ui/Buttons/ToggleIconButton.h"

#include "engine/ui/Image.h"

namespace Assets::Scripts::Buttons {

void ToggleIconButton::OnValueUpdated(bool value) {
    if (icon) {
        icon->SetSprite(value ? trueSprite : falseSprite);
    }
}

}  // namespace Assets::Scripts::Buttons
