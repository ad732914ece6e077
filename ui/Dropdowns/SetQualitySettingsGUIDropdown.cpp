/*
 * Fills the drop-down with three translated levels and hands the picked index to the app.
 */
#include "ui/Dropdowns/SetQualitySettingsGUIDropdown.h"

#include "ui/Dropdowns/LocalizedOptions.h"

namespace Assets::Scripts::Dropdowns {

void SetQualitySettingsGUIDropdown::Start() {
    engine::Context& context = GetContext();
    // The order matters: an option's index is the quality level itself, so "High" is level 2 both
    // when shown and when applied.
    dropdown->SetOptions(LocalizedOptions(context, {"Low", "Medium", "High"}));
    // Set without notifying, so showing the current level does not apply it again.
    dropdown->SetValueWithoutNotify(context.app.QualityLevel());
    dropdown->RefreshShownValue();
}

void SetQualitySettingsGUIDropdown::OnEnable() {
    changed_ = dropdown->OnValueChanged().Subscribe([this](int index) { SetQuality(index); });
}

void SetQualitySettingsGUIDropdown::OnDisable() {
    changed_.Reset();
}

void SetQualitySettingsGUIDropdown::SetQuality(int index) {
    GetContext().app.SetQualityLevel(index);
}

}  // namespace Assets::Scripts::Dropdowns
