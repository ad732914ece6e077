/*
 * Switches the object that carries the button, not the button component alone.
 */
#include "ui/Buttons/OnClickDisableButton.h"

#include "engine/core/GameObject.h"

namespace Assets::Scripts::Buttons {

void OnClickDisableButton::SetActive(bool value) {
    GetGameObject().SetActive(value);
}

}  // namespace Assets::Scripts::Buttons
