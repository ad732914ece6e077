/*
 * Loads the stored flag on waking and stores it again whenever the toggle's value is set.
 */
#include "ui/Buttons/HideHelpMessagesButton.h"

#include "engine/core/Context.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Buttons {

void HideHelpMessagesButton::Awake() {
    ToggleIconButton::Awake();
    // SetValue ends in OnValueUpdated, so waking also writes back the flag just read.
    SetValue(SavedData::PlayerPrefsWrapper(GetContext().preferences).IsHelpMessagesOff());
}

void HideHelpMessagesButton::OnValueUpdated(bool value) {
    ToggleIconButton::OnValueUpdated(value);
    SavedData::PlayerPrefsWrapper(GetContext().preferences).SetIsHelpMessagesOff(value);
}

}  // namespace Assets::Scripts::Buttons
