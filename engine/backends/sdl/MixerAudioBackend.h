#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerDevice;
class MixerLibrary;

// The audio model over SDL_mixer: every voice (one per AudioSource) owns one
// mixer channel for its life, so a source's volume, loop and pause map onto
// its channel; the master volume is the mixer's; the global pause pauses
// every channel and, when lifted, resumes only the voices that were not
// paused on their own. Install it before any AudioSource exists:
//     context.audio.SetBackend(std::make_unique<MixerAudioBackend>(device));
class MixerAudioBackend : public AudioBackend {
public:
    // The device must be open and outlive the back end.
    explicit MixerAudioBackend(const MixerDevice& device);
    ~MixerAudioBackend() override;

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
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;
    void Update(float realSeconds) override;

    // Decodes the next clip that was loaded but not yet played, if there is
    // one; false when every clip is decoded. A clip is decoded when it is
    // first played at the latest, so this only moves the work to a frame
    // that has time for it.
    bool DecodeAhead();
    // Whether the clip's samples are in memory (for tests).
    bool IsDecoded(ClipHandle clip) const;

    // Stops every channel and frees every clip before the device closes;
    // afterwards the back end accepts every call and does nothing.
    void Detach();

    // What the mixer itself reports, for tests: the voice's channel (-1 when
    // unknown), whether that channel is busy, whether it is paused, its volume 0..128.
    int ChannelOf(VoiceHandle voice) const;
    bool ChannelPlaying(VoiceHandle voice) const;
    bool ChannelPaused(VoiceHandle voice) const;
    int ChannelVolume(VoiceHandle voice) const;
    int MasterVolume128() const;
    // Mixer channels with a clip on them now (paused ones included).
    int BusyChannels() const;

private:
    // A WAV clip is decoded when first needed: decoding converts it to the
    // mixer's rate, some milliseconds for a level's sound table, and a
    // level's first frame plays none of its sounds.
    struct Clip {
        std::string path;
        Mix_Chunk* chunk = nullptr;
        float duration = 0.0f;
        bool failed = false;  // decoding failed once (and was reported)
    };
    struct Voice {
        int channel = -1;
        ClipHandle clip = 0;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float time = 0.0f;
    };

    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    const Clip* FindClip(ClipHandle clip) const;
    // The clip decoded, or null when it is unknown or cannot be decoded.
    const Clip* Decoded(ClipHandle clip);
    Mix_Chunk* Decode(const std::string& path) const;
    int TakeChannel();
    bool ChannelHolds(const Voice& voice) const;
    void Halt(Voice& voice);
    float ChunkSeconds(const Mix_Chunk& chunk) const;

    std::shared_ptr<const MixerLibrary> mix_;
    bool open_;
    std::map<ClipHandle, Clip> clips_;
    std::map<VoiceHandle, Voice> voices_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
    ClipHandle nextClip_ = 1;
    VoiceHandle nextVoice_ = 1;
    bool globalPause_ = false;
};

}  // namespace engine::sdl
