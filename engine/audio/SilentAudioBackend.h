#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless back end: plays nothing, but keeps a model of what is loaded
// and playing that tests assert on. Playback time follows the frames' real
// time, so a clip that does not loop ends after its duration (clips of
// unknown duration play until stopped). Files must exist to load; the
// duration is read from WAV headers.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        ClipHandle clip = 0;
        std::string clipPath;  // empty before the first Play
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        bool paused = false;  // the voice's own pause (the global one is separate)
        float time = 0.0f;
        int playCount = 0;  // how many times Play was called on this voice
    };

    std::optional<LoadedClip> LoadClip(const std::string& path) override;
    void UnloadClip(ClipHandle clip) override;
    VoiceHandle CreateVoice() override;
    void DestroyVoice(VoiceHandle voice) override;
    void Play(VoiceHandle voice, ClipHandle clip, float volume, bool loop) override;
    void Stop(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void SetLoop(VoiceHandle voice, bool loop) override;
    bool IsPlaying(VoiceHandle voice) const override;
    float PlaybackTime(VoiceHandle voice) const override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Update(float realSeconds) override;

    // The model, for tests.
    const Voice* FindVoice(VoiceHandle voice) const;
    std::vector<const Voice*> Voices() const;
    // Voices playing (and not paused) a clip whose path ends in the fragment.
    std::vector<const Voice*> PlayingVoices(const std::string& pathFragment = "") const;
    // Play calls so far on clips whose path ends in the fragment (all voices,
    // including destroyed ones).
    int PlayCount(const std::string& pathFragment) const;
    std::vector<std::string> LoadedClipPaths() const;
    size_t VoiceCount() const { return voices_.size(); }
    float MasterVolume() const { return masterVolume_; }
    bool Paused() const { return paused_; }

    // Seconds of a WAV file's audio from its header; 0 if it is not one.
    static float WavDuration(const std::string& path);

private:
    struct Clip {
        std::string path;
        float duration = 0.0f;
    };

    std::map<ClipHandle, Clip> clips_;
    std::map<VoiceHandle, Voice> voices_;
    std::vector<std::string> playLog_;
    ClipHandle nextClip_ = 1;
    VoiceHandle nextVoice_ = 1;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
