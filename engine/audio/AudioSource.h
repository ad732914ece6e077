#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip at a time on its own voice of the audio back end. The voice
// is made on first use and released when the source is destroyed; disabling
// the source (or deactivating its object) stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1, applied at once
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    // Plays the clip from its beginning; nothing without a clip or while the
    // source is not active and enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused by Pause(); the global pause does not change it.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds played of the current clip.
    float PlaybackTime() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioBackend::VoiceHandle Voice();
    void ReleaseVoice();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    AudioBackend::VoiceHandle voice_ = 0;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
