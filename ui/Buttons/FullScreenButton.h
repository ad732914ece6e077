#pragma once

#include "engine/core/Required.h"
#include "ui/Buttons/ToggleButton.h"

namespace engine {
class LocalizeStringEvent;
}

namespace Assets::Scripts::Buttons {

// Full screen or a window, on the desktop: switched at once.
class FullScreenButton : public ToggleButton {
public:
    engine::Required<engine::LocalizeStringEvent> label{*this, "label"};

protected:
    void Awake() override;
    void OnValueUpdated(bool value) override;
};

}  // namespace Assets::Scripts::Buttons
