#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/sdl/MixerAudioBackend.h"
#include "engine/backends/sdl/MixerDevice.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"

namespace sdltest {
namespace {

using engine::sdl::MixerAudioBackend;

// Half a second of a quiet tone, mono 16-bit; another format tag than PCM
// (1) gives a file whose header reads well but which no decoder takes.
std::filesystem::path WriteTone(const std::filesystem::path& folder, const char* name,
                                uint16_t formatTag = 1) {
    constexpr uint32_t kRate = 22050;
    constexpr uint32_t kSamples = kRate / 2;
    const std::filesystem::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + kSamples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(formatTag);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(kSamples * 2);
    for (uint32_t i = 0; i < kSamples; ++i) {
        u16(static_cast<uint16_t>((i / 25) % 2 == 0 ? 800 : -800));
    }
    return path;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() /
            ("plenkor-mixer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        tone_ = WriteTone(folder_, "Tone.wav").string();
        ASSERT_TRUE(device_.IsOpen());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    engine::sdl::SdlRuntime runtime_{engine::sdl::SdlRuntime::Video::None};
    engine::sdl::MixerDevice device_;
    std::filesystem::path folder_;
    std::string tone_;
};

TEST_F(MixerTest, EachVoiceHasItsChannelAndFollowsPlayPauseAndTheGlobalPause) {
    MixerAudioBackend backend(device_);
    const auto clip = backend.LoadClip(tone_);
    ASSERT_TRUE(clip.has_value());
    EXPECT_NEAR(clip->duration, 0.5f, 0.01f);

    const auto music = backend.CreateVoice();
    const auto effect = backend.CreateVoice();
    EXPECT_NE(backend.ChannelOf(music), backend.ChannelOf(effect));
    backend.Play(music, clip->handle, 0.5f, true);
    backend.Play(effect, clip->handle, 1.0f, false);
    EXPECT_TRUE(backend.IsPlaying(music));
    EXPECT_TRUE(backend.ChannelPlaying(effect));
    EXPECT_EQ(backend.ChannelVolume(music), 64);

    backend.Pause(music);
    EXPECT_TRUE(backend.ChannelPaused(music));
    EXPECT_TRUE(backend.IsPlaying(music));  // paused still counts as playing

    // The global pause holds everything; lifting it keeps the voice's own pause.
    backend.SetPaused(true);
    EXPECT_TRUE(backend.ChannelPaused(effect));
    backend.SetPaused(false);
    EXPECT_FALSE(backend.ChannelPaused(effect));
    EXPECT_TRUE(backend.ChannelPaused(music));
    backend.Resume(music);
    EXPECT_FALSE(backend.ChannelPaused(music));

    // Started during a global pause: waits for it to lift.
    backend.SetPaused(true);
    backend.Play(effect, clip->handle, 1.0f, false);
    EXPECT_TRUE(backend.ChannelPaused(effect));
    backend.SetPaused(false);
    EXPECT_FALSE(backend.ChannelPaused(effect));

    backend.SetMasterVolume(0.25f);
    EXPECT_EQ(backend.MasterVolume128(), 32);
    backend.Stop(effect);
    EXPECT_FALSE(backend.IsPlaying(effect));
    EXPECT_FALSE(backend.ChannelPlaying(effect));
    EXPECT_TRUE(backend.ChannelPlaying(music));
}

// Loading reads only a WAV's header: its samples are decoded when it is first
// played, or ahead of that one clip at a time; a clip that cannot be decoded
// is reported then and plays nothing. A file that is no WAV is decoded at once.
TEST_F(MixerTest, ClipsAreDecodedWhenFirstPlayedOrAhead) {
    MixerAudioBackend backend(device_);
    const auto tone = backend.LoadClip(tone_);
    const auto chime = backend.LoadClip(WriteTone(folder_, "Chime.wav").string());
    const std::string brokenPath = WriteTone(folder_, "Broken.wav", 0x7777).string();
    const auto broken = backend.LoadClip(brokenPath);
    ASSERT_TRUE(tone && chime && broken);
    EXPECT_NEAR(tone->duration, 0.5f, 0.01f);
    EXPECT_FALSE(backend.IsDecoded(tone->handle));

    const auto voice = backend.CreateVoice();
    backend.Play(voice, tone->handle, 1.0f, false);
    EXPECT_TRUE(backend.IsDecoded(tone->handle));
    EXPECT_TRUE(backend.ChannelPlaying(voice));
    EXPECT_FALSE(backend.IsDecoded(chime->handle));

    engine::LogCapture log;
    EXPECT_TRUE(backend.DecodeAhead());
    EXPECT_TRUE(backend.IsDecoded(chime->handle));
    EXPECT_TRUE(backend.DecodeAhead());
    EXPECT_TRUE(log.Contains("Broken.wav"));
    EXPECT_FALSE(backend.DecodeAhead());
    EXPECT_FALSE(backend.IsDecoded(broken->handle));

    const auto other = backend.CreateVoice();
    backend.Play(other, broken->handle, 1.0f, false);
    EXPECT_FALSE(backend.IsPlaying(other));
    EXPECT_FALSE(backend.ChannelPlaying(other));
    backend.Play(other, chime->handle, 1.0f, true);
    EXPECT_TRUE(backend.ChannelPlaying(other));

    const auto noise = folder_ / "Noise.wav";
    std::ofstream(noise) << "not a sound at all";
    EXPECT_FALSE(backend.LoadClip(noise.string()).has_value());
}

TEST_F(MixerTest, MoreSourcesThanChannelsGetChannelsOfTheirOwn) {
    MixerAudioBackend backend(device_);
    const auto clip = backend.LoadClip(tone_);
    ASSERT_TRUE(clip.has_value());
    std::vector<MixerAudioBackend::VoiceHandle> voices;
    for (int i = 0; i < 80; ++i) {
        voices.push_back(backend.CreateVoice());
        backend.Play(voices.back(), clip->handle, 1.0f, true);
    }
    std::set<int> channels;
    for (const auto voice : voices) {
        channels.insert(backend.ChannelOf(voice));
        EXPECT_TRUE(backend.ChannelPlaying(voice));
    }
    EXPECT_EQ(channels.size(), voices.size());
    EXPECT_EQ(channels.count(-1), 0u);
    // A destroyed voice stops and gives its channel to the next one.
    const int freed = backend.ChannelOf(voices.front());
    backend.DestroyVoice(voices.front());
    EXPECT_EQ(backend.BusyChannels(), 79);
    EXPECT_EQ(backend.ChannelOf(backend.CreateVoice()), freed);
}

TEST_F(MixerTest, UnloadingAClipStopsItsVoices) {
    MixerAudioBackend backend(device_);
    const auto clip = backend.LoadClip(tone_);
    ASSERT_TRUE(clip.has_value());
    const auto voice = backend.CreateVoice();
    backend.Play(voice, clip->handle, 1.0f, true);
    backend.UnloadClip(clip->handle);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.BusyChannels(), 0);
    backend.Play(voice, clip->handle, 1.0f, true);  // a stale handle plays nothing
    EXPECT_FALSE(backend.IsPlaying(voice));
}

// The engine's audio model drives the mixer: sources, master volume, global
// pause; a missing file is reported with its name and the run goes on.
TEST_F(MixerTest, AudioModelPlaysThroughTheMixer) {
    engine::Context context;
    auto owned = std::make_unique<MixerAudioBackend>(device_);
    MixerAudioBackend& backend = *owned;
    context.audio.SetBackend(std::move(owned));
    engine::FrameLoop loop(context);
    auto scene = std::make_unique<engine::Scene>(context, "Sound");
    auto& source = scene->CreateGameObject("Till").AddComponent<engine::AudioSource>();
    loop.SetScene(std::move(scene));

    engine::LogCapture log;
    EXPECT_EQ(context.audio.LoadClip((folder_ / "NoSuchBelp.wav").string()), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchBelp.wav"));

    source.SetClip(context.audio.LoadClip(tone_));
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(backend.BusyChannels(), 1);
    context.audio.SetMasterVolume(0.5f);
    EXPECT_EQ(backend.MasterVolume128(), 64);
    context.audio.SetPaused(true);
    engine::HeadlessDriver(loop).RunFrames(3);
    EXPECT_TRUE(source.IsPlaying());  // the global pause is not the source's pause
    EXPECT_FLOAT_EQ(source.PlaybackTime(), 0.0f);
    context.audio.SetPaused(false);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    source.Stop();
    EXPECT_EQ(backend.BusyChannels(), 0);
}

// A machine whose sound device cannot be opened still gets an open (silent)
// device: the audio subsystem is restarted on the dummy driver.
TEST(MixerDeviceFallback, WhenTheSoundDeviceFailsTheSilentDeviceOpens) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    {
        engine::LogCapture log;
        engine::sdl::SdlRuntime runtime(engine::sdl::SdlRuntime::Video::None);
        engine::sdl::MixerDevice device;
        EXPECT_TRUE(device.IsOpen());
        EXPECT_TRUE(device.IsSilentFallback());
        EXPECT_EQ(device.Driver(), "dummy");
        EXPECT_TRUE(log.Contains("without sound"));
    }
    if (saved.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }
}

}  // namespace
}  // namespace sdltest
