#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What the audio system asks of a sound back end. Every AudioSource owns one
// voice for its life (a mixer channel in the SDL back end), so a source's
// volume, loop flag and pause state map straight onto its channel.
// Volumes are 0..1; the back end multiplies voice volumes by the master volume.
class AudioBackend {
public:
    using ClipHandle = int64_t;
    using VoiceHandle = int64_t;

    struct LoadedClip {
        ClipHandle handle = 0;
        float duration = 0.0f;  // seconds, 0 when unknown
    };

    virtual ~AudioBackend() = default;

    // Reads a sound file; nullopt when it cannot be read or decoded. A back end
    // may leave the decoding of a file whose header it has read to the clip's
    // first play; one that then fails is reported and plays nothing.
    virtual std::optional<LoadedClip> LoadClip(const std::string& path) = 0;
    virtual void UnloadClip(ClipHandle clip) = 0;

    virtual VoiceHandle CreateVoice() = 0;
    virtual void DestroyVoice(VoiceHandle voice) = 0;

    // Starts the clip from its beginning on the voice (restarting it if busy).
    virtual void Play(VoiceHandle voice, ClipHandle clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual void SetLoop(VoiceHandle voice, bool loop) = 0;
    // True from Play until Stop or the natural end of a clip that does not
    // loop; a paused voice still counts as playing.
    virtual bool IsPlaying(VoiceHandle voice) const = 0;
    // Seconds played of the current clip.
    virtual float PlaybackTime(VoiceHandle voice) const = 0;

    virtual void SetMasterVolume(float volume) = 0;
    // Pauses or resumes every voice at once, keeping each voice's own pause.
    virtual void SetPaused(bool paused) = 0;

    // Called once per frame with the frame's real duration.
    virtual void Update(float realSeconds) = 0;
};

}  // namespace engine
