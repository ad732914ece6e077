#pragma once

#include "engine/ui/Button.h"

namespace Assets::Scripts::Buttons {

// A button of a panel that locks itself after the first click of any of its
// buttons (OnClickDisableCanvasGroup).
class OnClickDisableButton : public engine::Button {
public:
    // Shows or hides the button's object.
    void SetActive(bool value);
};

}  // namespace Assets::Scripts::Buttons
