/*
 * Declares a component that passes volume changes on only between OnEnable and OnDisable, with a
 * caption helper that depends on nothing but the value given.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace Assets::Scripts::Audio {
class AudioManager;
}

namespace Assets::Scripts::Sliders {

// The sound volume, 0 to 1: applied at once and stored.
class VolumeSlider : public engine::Component {
public:
    // The placeholder takes the whole percent, not the 0 to 1 value.
    static constexpr const char* volumeDisplay = "{0}%";

    engine::Required<engine::Slider> slider{*this, "slider"};
    engine::Required<engine::Text> volumeText{*this, "volumeText"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};

    void OnVolumeChanged(float volume);
    static std::string VolumeText(float volume);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Its callback captures this, so it is held only while the component is enabled.
    engine::Subscription changed_;
};

}  // namespace Assets::Scripts::Sliders
