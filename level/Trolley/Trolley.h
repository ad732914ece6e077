#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/InputDetection/InputDirection.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::Trolley {

// The shopping trolley the shopper pushes: turns with it and crashes with a
// clip picked at random. Also shown, silent, in the main-menu preview.
class Trolley : public engine::Component {
public:
    static constexpr const char* NORTH_EAST_ANIMATION = "NE";
    static constexpr const char* SOUTH_EAST_ANIMATION = "SE";
    static constexpr const char* SOUTH_WEST_ANIMATION = "SW";
    static constexpr const char* NORTH_WEST_ANIMATION = "NW";

    // Set on the template (the animator may be empty).
    engine::Required<engine::Animator> animator{*this, "animator"};
    engine::Ref<engine::AudioSource> audioSource;
    engine::Required<engine::SpriteRenderer> spriteRenderer{*this, "spriteRenderer"};
    void SetCrashingAudioClips(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
        crashingAudioClips_ = std::move(clips);
    }

    void Initialise(bool isPreviewMode, bool animate);
    void SetDirection(InputDetection::InputDirection actionDirection);
    // Silent when the trolley has no crash clips (or no audio source).
    void PlayTrolleyCrashAudio();
    void Show(bool value, bool affectAnimator);

    int32_t TotalAudioClips() const { return totalAudioClips_; }

private:
    std::vector<std::shared_ptr<engine::AudioClip>> crashingAudioClips_;
    int32_t totalAudioClips_ = 0;
};

}  // namespace Assets::Scripts::Trolley
