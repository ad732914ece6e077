#pragma once

#include "ui/Buttons/ToggleIconButton.h"

namespace Assets::Scripts::Buttons {

// On: the levels show no phone help messages. Stored at each change.
class HideHelpMessagesButton : public ToggleIconButton {
protected:
    void Awake() override;
    void OnValueUpdated(bool value) override;
};

}  // namespace Assets::Scripts::Buttons
