/*
 * Simulates playback without producing sound. LoadClip and CreateVoice hand out handles into two
 * maps, Play ties a voice to a clip, and Update moves the voices' time forward and ends or wraps
 * them by the clip's duration. Calls with an unknown handle are ignored or answer with false, zero
 * or null. The query methods read the voices and a separate log of plays, which outlives both
 * voices and clips.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/storage/FileLimits.h"

namespace engine {
namespace {

// An empty suffix matches every text, which is how PlayingVoices with its default argument returns
// all audible voices.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Lowest byte first, whatever the machine's own order: 0x44 0xAC 0x00 0x00 gives 68 + 172 * 256 =
// 44100. Widening before the shift keeps the top byte out of the sign bit of an int.
uint32_t ReadLe32(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

}  // namespace

float SilentAudioBackend::WavDuration(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!file.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return 0.0f;
    }
    // Bytes per second as a decoder plays them: the frame size times the
    // sample rate (the header's own byte rate field may disagree).
    double byteRate = 0.0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> header{};
        if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) {
            return 0.0f;
        }
        const uint32_t size = ReadLe32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> format{};
            if (!file.read(reinterpret_cast<char*>(format.data()), format.size())) {
                return 0.0f;
            }
            const uint32_t sampleRate = ReadLe32(format.data() + 4);
            // Bytes 12 and 13 hold the size of one frame, all channels together. At 44100 Hz with
            // 4-byte frames the rate is 176400 bytes per second, so a data chunk of 352800 bytes
            // lasts 2 seconds.
            const uint32_t frameBytes =
                static_cast<uint32_t>(format[12]) | (static_cast<uint32_t>(format[13]) << 8);
            byteRate = static_cast<double>(sampleRate) * frameBytes;
            // Skips what is left of a longer format chunk, 2 bytes for a size of 18. Chunks are
            // padded to an even length, and the pad byte is not counted in the size.
            file.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // A data chunk that comes before any usable format chunk has no rate to divide by and
            // gives 0.
            return byteRate == 0.0 ? 0.0f : static_cast<float>(size / byteRate);
        } else {
            file.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return 0.0f;
}

std::optional<AudioBackend::LoadedClip> SilentAudioBackend::LoadClip(const std::string& path) {
    // Only what the mixer would also accept: a regular file within the size limit.
    std::error_code error;
    // The error code is tested last because file_size sets it in the condition before.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > FileLimits::kSoundFileBytes || error) {
        return std::nullopt;
    }
    // Handles start at 1 and are not reused. AudioSource relies on this for voices, where 0 means
    // none.
    const ClipHandle handle = nextClip_++;
    const float duration = WavDuration(path);
    clips_[handle] = Clip{path, duration};
    return LoadedClip{handle, duration};
}

void SilentAudioBackend::UnloadClip(ClipHandle clip) {
    // Voices playing the clip are left alone; Update then finds no duration for them, so they run
    // until stopped.
    clips_.erase(clip);
}

AudioBackend::VoiceHandle SilentAudioBackend::CreateVoice() {
    const VoiceHandle handle = nextVoice_++;
    voices_[handle] = Voice{};
    return handle;
}

void SilentAudioBackend::DestroyVoice(VoiceHandle voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Play(VoiceHandle voice, ClipHandle clip, float volume, bool loop) {
    auto found = voices_.find(voice);
    const auto known = clips_.find(clip);
    // A refused call changes neither the play count nor the log.
    if (found == voices_.end() || known == clips_.end()) {
        return;
    }
    Voice& state = found->second;
    state.clip = clip;
    // Copied so that searches by path still work after the clip is unloaded.
    state.clipPath = known->second.path;
    state.volume = volume;
    state.loop = loop;
    state.playing = true;
    state.paused = false;
    state.time = 0.0f;
    ++state.playCount;
    playLog_.push_back(known->second.path);
}

// Clip, path, volume, loop flag and play count survive a stop; only the playback state is reset.
void SilentAudioBackend::Stop(VoiceHandle voice) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.playing = false;
        found->second.paused = false;
        found->second.time = 0.0f;
    }
}

void SilentAudioBackend::Pause(VoiceHandle voice) {
    if (auto found = voices_.find(voice); found != voices_.end() && found->second.playing) {
        found->second.paused = true;
    }
}

void SilentAudioBackend::Resume(VoiceHandle voice) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.paused = false;
    }
}

void SilentAudioBackend::SetVolume(VoiceHandle voice, float volume) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.volume = volume;
    }
}

void SilentAudioBackend::SetLoop(VoiceHandle voice, bool loop) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.loop = loop;
    }
}

bool SilentAudioBackend::IsPlaying(VoiceHandle voice) const {
    const auto found = voices_.find(voice);
    // The voice's own pause is not looked at, as the interface asks; AudioSource checks its own
    // flag on top.
    return found != voices_.end() && found->second.playing;
}

float SilentAudioBackend::PlaybackTime(VoiceHandle voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? 0.0f : found->second.time;
}

void SilentAudioBackend::Update(float realSeconds) {
    // The global pause freezes time without touching the voices' flags, so a voice paused by
    // itself stays paused afterwards.
    if (paused_) {
        return;
    }
    for (auto& [handle, voice] : voices_) {
        if (!voice.playing || voice.paused) {
            continue;
        }
        voice.time += realSeconds;
        const auto clip = clips_.find(voice.clip);
        const float duration = clip == clips_.end() ? 0.0f : clip->second.duration;
        if (duration <= 0.0f || voice.time < duration) {
            continue;
        }
        if (voice.loop) {
            // Removes all whole rounds at once, since a long frame can span several: with a
            // duration of 2 and a time of 5, the quotient 2.5 is cut to 2, 4 is taken off and the
            // time becomes 1.
            voice.time -= duration * static_cast<float>(static_cast<int>(voice.time / duration));
        } else {
            voice.playing = false;
            voice.time = 0.0f;
        }
    }
}

const SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(VoiceHandle voice) const {
    const auto found = voices_.find(voice);
    // Map entries stay in place when others are added or removed, so the pointer holds until this
    // voice is destroyed. The lists from Voices and PlayingVoices follow the same rule.
    return found == voices_.end() ? nullptr : &found->second;
}

std::vector<const SilentAudioBackend::Voice*> SilentAudioBackend::Voices() const {
    std::vector<const Voice*> all;
    for (const auto& [handle, voice] : voices_) {
        all.push_back(&voice);
    }
    return all;
}

std::vector<const SilentAudioBackend::Voice*> SilentAudioBackend::PlayingVoices(
    const std::string& pathFragment) const {
    std::vector<const Voice*> playing;
    for (const auto& [handle, voice] : voices_) {
        if (voice.playing && !voice.paused && EndsWith(voice.clipPath, pathFragment)) {
            playing.push_back(&voice);
        }
    }
    return playing;
}

int SilentAudioBackend::PlayCount(const std::string& pathFragment) const {
    int count = 0;
    // Counts from the log rather than the voices, because a voice's own count disappears with it.
    for (const std::string& path : playLog_) {
        count += EndsWith(path, pathFragment) ? 1 : 0;
    }
    return count;
}

std::vector<std::string> SilentAudioBackend::LoadedClipPaths() const {
    std::vector<std::string> paths;
    // Handles grow with each load, so the paths come out in load order; a path loaded twice
    // appears twice.
    for (const auto& [handle, clip] : clips_) {
        paths.push_back(clip.path);
    }
    return paths;
}

}  // namespace engine
