/*
 * Listens for focus changes while the component is enabled and pauses through the pause button
 * when focus is lost.
 */
#include "level/Level/PauseOnFocusLoss.h"

#include "engine/core/Context.h"
#include "level/Level/QuitLevelButton.h"

namespace Assets::Scripts::Level {

void PauseOnFocusLoss::OnEnable() {
    focusChanged_ =
        GetContext().app.FocusChanged.Subscribe([this](bool focused) { OnFocusChanged(focused); });
}

void PauseOnFocusLoss::OnDisable() {
    focusChanged_.Reset();
}

void PauseOnFocusLoss::OnFocusChanged(bool focused) {
    // Pause sets the state unconditionally, so the button has to be checked first.
    if (!focused && quitButton && quitButton->IsInteractable()) {
        quitButton->Pause();
    }
}

}  // namespace Assets::Scripts::Level
