/*
 * Keeps the drop-down, the running frame counter and the stored setting in step. Start shows the
 * stored choice, and a pick goes through Set, which switches the counter and saves.
 */
#include "ui/Dropdowns/ToggleFPSCounterGUIDropdown.h"

#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "ui/Dropdowns/LocalizedOptions.h"
#include "ui/FPS/FPSCounterManager.h"

namespace Assets::Scripts::Dropdowns {

void ToggleFPSCounterGUIDropdown::Initialise(FPS::FPSCounterManager& manager) {
    fpsCounterManager = &manager;
}

void ToggleFPSCounterGUIDropdown::Start() {
    engine::Context& context = GetContext();
    dropdown->SetOptions(LocalizedOptions(context, {"OFF", "ON"}));
    const bool on = SavedData::PlayerPrefsWrapper(context.preferences).IsFPSCounterOn();
    // The index follows the order of the options, 0 for OFF and 1 for ON, and Set reads it the
    // same way.
    dropdown->SetValueWithoutNotify(on ? 1 : 0);
    dropdown->RefreshShownValue();
}

void ToggleFPSCounterGUIDropdown::OnEnable() {
    changed_ = dropdown->OnValueChanged().Subscribe([this](int index) { Set(index); });
}

void ToggleFPSCounterGUIDropdown::OnDisable() {
    changed_.Reset();
}

void ToggleFPSCounterGUIDropdown::Set(int index) {
    // With no manager the choice is still saved, and an FPSCounterManager reads it when it wakes.
    if (FPS::FPSCounterManager* manager = fpsCounterManager.Get()) {
        manager->SetIsFPSCounterOn(index == 1);
    }
    SavedData::PlayerPrefsWrapper(GetContext().preferences).SetIsFPSCounterOn(index == 1);
}

}  // namespace Assets::Scripts::Dropdowns
