/*
 * Sets up a source from its data and keeps the authored volume apart from the source's own, which
 * fades change.
 */
#include "app/Audio/Sound.h"

#include "engine/audio/AudioSource.h"

namespace Assets::Scripts::Audio {

Sound::Sound(const SoundData& data, engine::AudioSource& audioSource)
    : id_(data.Id), volume_(data.Volume), audioSource_(audioSource) {
    audioSource.SetClip(data.AudioClip);
    audioSource.SetVolume(data.Volume);
    audioSource.SetLoop(data.Loop);
}

}  // namespace Assets::Scripts::Audio
