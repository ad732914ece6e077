/*
 * Starts the look-ups of both words on waking, then shows the one for the current value at each
 * update.
 */
#include "ui/Buttons/ToggleLabelButton.h"

#include "engine/core/Context.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::Buttons {

void ToggleLabelButton::Awake() {
    ToggleButton::Awake();
    auto& localization = GetContext().localization;
    getTrueLocalizedString_ = localization.GetLocalizedStringAsync(trueLocalizedStringId);
    getFalseLocalizedString_ = localization.GetLocalizedStringAsync(falseLocalizedStringId);
}

void ToggleLabelButton::OnValueUpdated(bool value) {
    const auto& lookUp = value ? getTrueLocalizedString_ : getFalseLocalizedString_;
    if (textLabel) {
        // Result is read only after IsDone, so an update does not wait for a look-up.
        textLabel->SetText(lookUp.IsDone() ? lookUp.Result() : std::string());
    }
}

}  // namespace Assets::Scripts::Buttons
