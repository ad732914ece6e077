/*
 * Ties the slider to the stored volume. Start fills the slider and the caption from the
 * preferences; while the component is enabled, each slider change goes to the caption, the audio
 * manager and the preferences.
 */
#include "ui/Sliders/VolumeSlider.h"

#include <cmath>
#include <string>

#include "app/Audio/AudioManager.h"
#include "engine/core/Context.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Sliders {

// 0.5 becomes "50%", while 0.125 is 12.5 percent, halfway between two whole numbers, and becomes
// "12%".
std::string VolumeSlider::VolumeText(float volume) {
    // nearbyint: halves go to the even neighbour under the default rounding.
    const auto percent =
        static_cast<long long>(std::nearbyint(static_cast<double>(volume) * 100.0));
    return engine::LocalizeStringEvent::Format(volumeDisplay, {std::to_string(percent)});
}

void VolumeSlider::Start() {
    const SavedData::PlayerPrefsWrapper preferences(GetContext().preferences);
    // Set without notifying, so that loading the stored value does not run OnVolumeChanged and
    // save it straight back.
    slider->SetValueWithoutNotify(preferences.Volume());
    volumeText->SetText(VolumeText(preferences.Volume()));
}

void VolumeSlider::OnEnable() {
    changed_ =
        slider->OnValueChanged().Subscribe([this](float volume) { OnVolumeChanged(volume); });
}

void VolumeSlider::OnDisable() {
    changed_.Reset();
}

void VolumeSlider::OnVolumeChanged(float volume) {
    volumeText->SetText(VolumeText(volume));
    audioManager->SetVolume(volume);
    SavedData::PlayerPrefsWrapper(GetContext().preferences).SetVolume(volume);
}

}  // namespace Assets::Scripts::Sliders
