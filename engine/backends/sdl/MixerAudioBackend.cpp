/*
 * Plays sound clips through SDL_mixer, tying a voice to one mixer channel from CreateVoice to
 * DestroyVoice where a channel can be had. LoadClip checks a file and either decodes it or leaves
 * that to DecodeAhead or the first Play. The end of a sound is found by polling: Update compares
 * each playing voice with its channel, ends or restarts it and advances its clock. A voice's own
 * pause and the global one are kept apart, and a channel runs only while neither is set. Detach
 * halts the channels before it frees the decoded chunks.
 */
#include "engine/backends/sdl/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/backends/sdl/MixerDevice.h"
#include "engine/backends/sdl/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/storage/FileLimits.h"

namespace engine::sdl {

namespace {

// Refused before anything is read: a device or FIFO (which would block or
// never end) or a file over the size limit.
bool RegularAndSmall(const std::string& path) {
    std::error_code error;
    // On failure file_size returns the largest value of its type, so a file that vanishes between
    // the two calls is refused as well.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > FileLimits::kSoundFileBytes || error) {
        Log::Error(path + ": not a regular file of at most " +
                   std::to_string(FileLimits::kSoundFileBytes) + " bytes (the limit)");
        return false;
    }
    return true;
}

// Refused before decoding: a WAV whose length (`seconds`, from its header)
// would decode to hundreds of megabytes at the mixer's rate (a 1 Hz file of
// a few kilobytes).
bool ShortEnough(const std::string& path, float seconds) {
    if (seconds > FileLimits::kLongestClipSeconds) {
        Log::Error(path + ": longer than " +
                   std::to_string(static_cast<int>(FileLimits::kLongestClipSeconds)) +
                   " seconds (the limit)");
        return false;
    }
    return true;
}

int ToMixerVolume(float volume) {
    // The clamp also keeps negative values from the mixer, which takes them as a query and would
    // leave the volume unchanged. With a maximum of 128, 0.5 becomes 64 and 1.7 becomes 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(const MixerDevice& device)
    : mix_(device.Library()), open_(device.IsOpen()) {
    if (open_) {
        channelCount_ = mix_->AllocateChannels(-1);
        // AllocateChannels(-1) only asks for the current count. Channels are pushed from the
        // highest down because TakeChannel pops from the back, so channel 0 is handed out first.
        for (int channel = channelCount_ - 1; channel >= 0; --channel) {
            freeChannels_.push_back(channel);
        }
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    Detach();
}

void MixerAudioBackend::Detach() {
    if (open_) {
        mix_->HaltChannel(-1);
    }
    for (auto& [handle, clip] : clips_) {
        if (clip.chunk != nullptr) {
            mix_->FreeChunk(clip.chunk);
        }
    }
    clips_.clear();
    // The voices lose their state but stay in the map, so handles held by callers are still found.
    // With the free list empty and `open_` false, TakeChannel gives out no more channels.
    for (auto& [handle, voice] : voices_) {
        voice = Voice{};
    }
    freeChannels_.clear();
    open_ = false;
}

std::optional<AudioBackend::LoadedClip> MixerAudioBackend::LoadClip(const std::string& path) {
    if (!open_) {
        return std::nullopt;
    }
    // Only a file the check of WAV headers can read is left for later (with
    // its length from the header); any other is decoded now, so that what the
    // mixer cannot read is reported here.
    if (!RegularAndSmall(path)) {
        return std::nullopt;
    }
    const float headerSeconds = SilentAudioBackend::WavDuration(path);
    // A length of zero, for a file whose header gave none, passes here; the byte limit in Decode
    // then bounds it.
    if (!ShortEnough(path, headerSeconds)) {
        return std::nullopt;
    }
    Clip clip{path};
    if (headerSeconds > 0.0f) {
        clip.duration = headerSeconds;
    } else {
        clip.chunk = Decode(path);
        if (clip.chunk == nullptr) {
            return std::nullopt;
        }
        clip.duration = ChunkSeconds(*clip.chunk);
    }
    const ClipHandle handle = nextClip_++;
    clips_[handle] = std::move(clip);
    // `clip` has been moved from, so the duration is read back from the stored entry.
    return LoadedClip{handle, clips_[handle].duration};
}

// Decodes at most one waiting clip per call, so the cost can be spread out. True means a clip was
// tried, even if it failed; failed clips are skipped from then on, so repeated calls do reach
// false.
bool MixerAudioBackend::DecodeAhead() {
    for (auto& [handle, clip] : clips_) {
        if (clip.chunk == nullptr && !clip.failed) {
            Decoded(handle);
            return true;
        }
    }
    return false;
}

bool MixerAudioBackend::IsDecoded(ClipHandle clip) const {
    const Clip* found = FindClip(clip);
    return found != nullptr && found->chunk != nullptr;
}

void MixerAudioBackend::UnloadClip(ClipHandle clip) {
    auto found = clips_.find(clip);
    if (found == clips_.end()) {
        return;
    }
    // Voices on this clip are halted before the chunk is freed, as their channels would otherwise
    // be reading its samples. Clearing their clip keeps them from referring to an erased entry.
    for (auto& [handle, voice] : voices_) {
        if (voice.clip == clip) {
            Halt(voice);
            voice.clip = 0;
        }
    }
    if (found->second.chunk != nullptr) {
        mix_->FreeChunk(found->second.chunk);
    }
    clips_.erase(found);
}

AudioBackend::VoiceHandle MixerAudioBackend::CreateVoice() {
    const VoiceHandle handle = nextVoice_++;
    voices_[handle].channel = TakeChannel();
    return handle;
}

void MixerAudioBackend::DestroyVoice(VoiceHandle voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return;
    }
    Halt(found->second);
    if (found->second.channel >= 0) {
        // The channel goes back at full volume, so its next voice doesn't inherit this one's
        // setting.
        mix_->Volume(found->second.channel, MIX_MAX_VOLUME);
        freeChannels_.push_back(found->second.channel);
    }
    voices_.erase(found);
}

void MixerAudioBackend::Play(VoiceHandle voice, ClipHandle clip, float volume, bool loop) {
    Voice* target = Find(voice);
    // Decoding comes before the halt below: if the clip is unknown or can't be decoded, whatever
    // the voice is playing now carries on untouched.
    const Clip* source = target != nullptr ? Decoded(clip) : nullptr;
    if (source == nullptr) {
        return;
    }
    Halt(*target);
    target->clip = clip;
    target->volume = volume;
    target->loop = loop;
    target->paused = false;
    target->time = 0.0f;
    target->playing = true;
    // A voice without a channel counts as playing until the next Update, which finds nothing held
    // and ends it.
    if (target->channel < 0) {
        return;
    }
    mix_->Volume(target->channel, ToMixerVolume(volume));
    if (mix_->PlayChannel(target->channel, source->chunk, loop ? -1 : 0) < 0) {
        target->playing = false;
        return;
    }
    // Starting a channel clears its paused state in the mixer, so a sound begun during the global
    // pause has to be paused at once.
    if (globalPause_) {
        mix_->Pause(target->channel);
    }
}

void MixerAudioBackend::Stop(VoiceHandle voice) {
    if (Voice* target = Find(voice)) {
        Halt(*target);
    }
}

void MixerAudioBackend::Pause(VoiceHandle voice) {
    Voice* target = Find(voice);
    if (target == nullptr || target->paused) {
        return;
    }
    target->paused = true;
    if (ChannelHolds(*target)) {
        mix_->Pause(target->channel);
    }
}

void MixerAudioBackend::Resume(VoiceHandle voice) {
    Voice* target = Find(voice);
    if (target == nullptr || !target->paused) {
        return;
    }
    target->paused = false;
    // During the global pause only the voice's flag is cleared; SetPaused(false) then resumes the
    // channel along with the others.
    if (!globalPause_ && ChannelHolds(*target)) {
        mix_->Resume(target->channel);
    }
}

void MixerAudioBackend::SetVolume(VoiceHandle voice, float volume) {
    if (Voice* target = Find(voice)) {
        target->volume = volume;
        if (target->channel >= 0) {
            mix_->Volume(target->channel, ToMixerVolume(volume));
        }
    }
}

void MixerAudioBackend::SetLoop(VoiceHandle voice, bool loop) {
    Voice* target = Find(voice);
    if (target == nullptr || target->loop == loop) {
        return;
    }
    target->loop = loop;
    const Clip* clip = FindClip(target->clip);
    if (!loop && ChannelHolds(*target) && clip != nullptr && clip->duration > 0.0f) {
        // The mixer cannot change the loop count of a running channel: let this
        // round play out and stop the channel there.
        const float left = clip->duration - std::fmod(target->time, clip->duration);
        // A 2 s clip at time 5.5 is 1.5 s into its round, so 0.5 s is left and the expiry is 500
        // ms. At least 1 is passed because 0 would cancel the expiry instead of setting it. Update
        // ends the voice once the channel has stopped.
        mix_->ExpireChannel(target->channel, std::max(1, static_cast<int>(left * 1000.0f)));
    }
    if (loop && ChannelHolds(*target)) {
        // Cancels an expiry set when looping was switched off; a single play
        // that is still running gets its next round from Update.
        mix_->ExpireChannel(target->channel, 0);
    }
}

bool MixerAudioBackend::IsPlaying(VoiceHandle voice) const {
    const Voice* target = Find(voice);
    return target != nullptr && target->playing;
}

float MixerAudioBackend::PlaybackTime(VoiceHandle voice) const {
    const Voice* target = Find(voice);
    if (target == nullptr || !target->playing) {
        return 0.0f;
    }
    const Clip* clip = FindClip(target->clip);
    if (target->loop && clip != nullptr && clip->duration > 0.0f) {
        // The clock runs on across rounds, so it is wrapped here: 5.5 s into a looping 2 s clip
        // reads as 1.5.
        return std::fmod(target->time, clip->duration);
    }
    return target->time;
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    if (open_) {
        mix_->MasterVolume(ToMixerVolume(volume));
    }
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (paused == globalPause_) {
        return;
    }
    globalPause_ = paused;
    for (auto& [handle, voice] : voices_) {
        // Voices paused on their own are passed over both ways: their channels are already paused,
        // and lifting the global pause must not start them.
        if (!ChannelHolds(voice) || voice.paused) {
            continue;
        }
        if (paused) {
            mix_->Pause(voice.channel);
        } else {
            mix_->Resume(voice.channel);
        }
    }
}

void MixerAudioBackend::Update(float realSeconds) {
    for (auto& [handle, voice] : voices_) {
        if (!voice.playing) {
            continue;
        }
        if (!ChannelHolds(voice)) {
            const Clip* clip = FindClip(voice.clip);
            // A looping voice gets here when its channel ran out, as after SetLoop(true) during a
            // single play. It starts again with endless rounds, and since that clears the mixer's
            // pause, a pause in force is applied anew. Its clock isn't reset.
            if (voice.loop && clip != nullptr && voice.channel >= 0) {
                mix_->PlayChannel(voice.channel, clip->chunk, -1);
                if (globalPause_ || voice.paused) {
                    mix_->Pause(voice.channel);
                }
            } else {
                voice.playing = false;
                continue;
            }
        }
        if (!globalPause_ && !voice.paused) {
            voice.time += realSeconds;
        }
    }
}

int MixerAudioBackend::ChannelOf(VoiceHandle voice) const {
    const Voice* target = Find(voice);
    return target != nullptr ? target->channel : -1;
}

bool MixerAudioBackend::ChannelPlaying(VoiceHandle voice) const {
    const Voice* target = Find(voice);
    return target != nullptr && ChannelHolds(*target);
}

bool MixerAudioBackend::ChannelPaused(VoiceHandle voice) const {
    const Voice* target = Find(voice);
    return target != nullptr && target->channel >= 0 && mix_->Paused(target->channel) != 0;
}

int MixerAudioBackend::ChannelVolume(VoiceHandle voice) const {
    const Voice* target = Find(voice);
    // Passing -1 reads the volume without changing it.
    return target != nullptr && target->channel >= 0 ? mix_->Volume(target->channel, -1) : 0;
}

int MixerAudioBackend::MasterVolume128() const {
    return open_ ? mix_->MasterVolume(-1) : 0;
}

int MixerAudioBackend::BusyChannels() const {
    return open_ ? mix_->Playing(-1) : 0;
}

MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceHandle voice) {
    auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

const MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceHandle voice) const {
    auto found = voices_.find(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

const MixerAudioBackend::Clip* MixerAudioBackend::FindClip(ClipHandle clip) const {
    auto found = clips_.find(clip);
    return found != clips_.end() ? &found->second : nullptr;
}

// Returns the clip with its chunk ready, decoding on first use, or nullptr if it is unknown or has
// failed. The pointer leads into the map, so it is good only until the clip is unloaded.
const MixerAudioBackend::Clip* MixerAudioBackend::Decoded(ClipHandle clip) {
    auto found = clips_.find(clip);
    if (found == clips_.end() || found->second.failed) {
        return nullptr;
    }
    Clip& target = found->second;
    if (target.chunk == nullptr) {
        target.chunk = Decode(target.path);
        if (target.chunk == nullptr) {
            // Reported once; the clip then plays nothing, as an unknown one.
            Log::Error("Audio clip could not be decoded: " + target.path);
            target.failed = true;
            return nullptr;
        }
        // The length of the decoded samples replaces the one taken from the header, so looping and
        // expiry go by what is really played.
        target.duration = ChunkSeconds(*target.chunk);
    }
    return &target;
}

Mix_Chunk* MixerAudioBackend::Decode(const std::string& path) const {
    Mix_Chunk* chunk = mix_->LoadWav(path.c_str());
    // The file size limit alone doesn't bound this, since a small compressed file can unpack to
    // far more bytes.
    if (chunk != nullptr && chunk->alen > FileLimits::kMostClipBytes) {
        Log::Error(path + ": decodes to more than " + std::to_string(FileLimits::kMostClipBytes) +
                   " bytes (the limit)");
        mix_->FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

int MixerAudioBackend::TakeChannel() {
    if (!open_) {
        return -1;
    }
    if (freeChannels_.empty()) {
        // More sources than channels: double the mixer's channels.
        const int before = channelCount_;
        // With 8 channels in use the mixer is asked for 16; 15 down to 8 are pushed and channel 8
        // is taken. Starting from none, it asks for 8. If the mixer grants no more than before,
        // the list stays empty and the voice goes without.
        channelCount_ = mix_->AllocateChannels(std::max(8, before * 2));
        for (int channel = channelCount_ - 1; channel >= before; --channel) {
            freeChannels_.push_back(channel);
        }
        if (freeChannels_.empty()) {
            return -1;
        }
    }
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

// Whether the voice's own clip is still on its channel. A paused channel counts as playing to the
// mixer, so a pause isn't mistaken for the end. Playing is asked first because GetChunk can still
// return the last chunk after it has finished.
bool MixerAudioBackend::ChannelHolds(const Voice& voice) const {
    if (voice.channel < 0 || mix_->Playing(voice.channel) == 0) {
        return false;
    }
    const Clip* clip = FindClip(voice.clip);
    return clip != nullptr && mix_->GetChunk(voice.channel) == clip->chunk;
}

// Resets the play state but keeps the channel, clip, volume and loop setting, so the voice can be
// played again.
void MixerAudioBackend::Halt(Voice& voice) {
    if (voice.channel >= 0 && voice.playing) {
        mix_->HaltChannel(voice.channel);
    }
    voice.playing = false;
    voice.paused = false;
    voice.time = 0.0f;
}

float MixerAudioBackend::ChunkSeconds(const Mix_Chunk& chunk) const {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (mix_->QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return 0.0f;
    }
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // A chunk holds samples in the device's format, so its size gives the length: 176400 bytes of
    // 16-bit stereo are 44100 frames, which is 1 second at 44100 Hz.
    const double frames = static_cast<double>(chunk.alen) / (bytesPerSample * channels);
    return static_cast<float>(frames / frequency);
}

}  // namespace engine::sdl
