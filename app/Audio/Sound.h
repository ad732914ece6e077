#pragma once

#include "app/Audio/SoundData.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Assets::Scripts::Audio {

// One loaded sound and the audio source that plays it.
class Sound {
public:
    // Gives the source the clip, volume and looping flag of the data.
    Sound(const SoundData& data, engine::AudioSource& audioSource);

    SoundId Id() const { return id_; }
    engine::AudioSource* AudioSource() const { return audioSource_.Get(); }
    // The authored volume: what fades rise to and return to.
    float Volume() const { return volume_; }

private:
    SoundId id_;
    float volume_;
    engine::Ref<engine::AudioSource> audioSource_;
};

}  // namespace Assets::Scripts::Audio
