/*
 * Shows the app's full-screen state as ON or OFF and, on a click, switches the app to match.
 */
#include "ui/Buttons/FullScreenButton.h"

#include "engine/core/Context.h"
#include "engine/localization/LocalizeStringEvent.h"

namespace Assets::Scripts::Buttons {

void FullScreenButton::Awake() {
    ToggleButton::Awake();
    SetValue(GetContext().app.FullScreen());
}

void FullScreenButton::OnValueUpdated(bool value) {
    label->SetKey(value ? "ON" : "OFF");
    engine::AppServices& app = GetContext().app;
    // Awake passes the app's own state through here, so only a real change reaches SetResolution.
    if (app.FullScreen() != value) {
        const engine::Resolution now = app.CurrentResolution();
        app.SetResolution(now.width, now.height, value, now.refreshRate);
    }
}

}  // namespace Assets::Scripts::Buttons
