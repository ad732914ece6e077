#pragma once

#include <memory>

#include "app/Audio/SoundId.h"

namespace engine {
class AudioClip;
}

namespace Assets::Scripts::Audio {

// One authored sound: its clip, volume and looping flag.
struct SoundData {
    SoundId Id = SoundId::ThemeSong;
    std::shared_ptr<engine::AudioClip> AudioClip;
    float Volume = 1.0f;
    bool Loop = false;
};

}  // namespace Assets::Scripts::Audio
