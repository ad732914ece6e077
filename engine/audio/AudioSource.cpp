/*
 * Drives one back-end voice on behalf of a component. Until the first successful Play, voice_ is 0
 * and system_ is null; settings made before then are only stored, and Play passes them on. The
 * other methods test voice_ before they use system_, because a non-zero voice implies that the
 * system is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseVoice();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Assigning the clip already held leaves its playback running.
    if (clip_ != clip) {
        Stop();
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) {
        system_->Backend().SetVolume(voice_, volume_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ != 0) {
        system_->Backend().SetLoop(voice_, loop_);
    }
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) {
        return;
    }
    paused_ = false;
    // Has to come before Voice(), which creates the voice through system_.
    system_ = &GetContext().audio;
    system_->Backend().Play(Voice(), clip_->Handle(), volume_, loop_);
}

void AudioSource::Stop() {
    paused_ = false;
    if (voice_ != 0) {
        system_->Backend().Stop(voice_);
    }
}

void AudioSource::Pause() {
    // A voice that has finished is not marked paused, so a later UnPause has nothing to resume.
    if (voice_ != 0 && system_->Backend().IsPlaying(voice_)) {
        paused_ = true;
        system_->Backend().Pause(voice_);
    }
}

void AudioSource::UnPause() {
    if (paused_ && voice_ != 0) {
        paused_ = false;
        system_->Backend().Resume(voice_);
    }
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && !paused_ && system_->Backend().IsPlaying(voice_);
}

float AudioSource::PlaybackTime() const {
    return voice_ == 0 ? 0.0f : system_->Backend().PlaybackTime(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseVoice();
}

AudioBackend::VoiceHandle AudioSource::Voice() {
    if (voice_ == 0) {
        voice_ = system_->Backend().CreateVoice();
    }
    return voice_;
}

void AudioSource::ReleaseVoice() {
    if (voice_ != 0) {
        system_->Backend().DestroyVoice(voice_);
        // OnDestroy and the destructor both come here; the zero makes the second call do nothing.
        voice_ = 0;
    }
}

}  // namespace engine
