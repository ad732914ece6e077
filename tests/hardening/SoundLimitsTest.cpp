/*
 * Checks how the two audio backends treat the length and kind of a sound file. WriteWav makes
 * small silent WAV files whose sample rate sets their playing time, so a few kilobytes can stand
 * for over an hour. The mixer backend must refuse such a clip, and anything but a regular file,
 * with a logged reason; the silent backend only has its computed duration checked.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "HardeningFolder.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/backends/sdl/MixerAudioBackend.h"
#include "engine/backends/sdl/MixerDevice.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/core/Log.h"

namespace hardening {
namespace {

// A mono 8-bit WAV of `samples` bytes at `rate` samples a second.
std::filesystem::path WriteWav(const HardeningFolder& folder, const std::string& name,
                               uint32_t rate, uint32_t samples) {
    const std::filesystem::path path = folder.Path() / name;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data header and then the samples, so 4000 samples give 4036.
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(samples);
    // Unsigned 8-bit samples have their silence at 0x80, not at 0.
    out << std::string(samples, '\x80');
    return path;
}

// A few kilobytes at 1 Hz decode to hundreds of megabytes at the mixer's rate.
TEST(SoundLimits, TheMixerRefusesClipsThatWouldCostTooMuchAndDevices) {
    const HardeningFolder folder;
    const engine::sdl::SdlRuntime runtime{engine::sdl::SdlRuntime::Video::None};
    const engine::sdl::MixerDevice device;
    ASSERT_TRUE(device.IsOpen());
    engine::sdl::MixerAudioBackend backend(device);
    const auto fifo = folder.Path() / "fifo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        const char* expected;
    };
    const Case cases[] = {
        {WriteWav(folder, "slow.wav", 1, 4000), "longer than 180 seconds (the limit)"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message logged for an earlier file from satisfying
        // this one.
        const engine::LogCapture capture;
        EXPECT_FALSE(backend.LoadClip(c.file.string())) << c.file;
        EXPECT_TRUE(capture.Contains(c.expected)) << c.file;
        EXPECT_TRUE(capture.Contains(c.file.string())) << c.file;
    }
    // One second of sound, to show that WriteWav's files do load when they are within the limit.
    EXPECT_TRUE(backend.LoadClip(WriteWav(folder, "fine.wav", 22050, 22050).string()));
}

TEST(SoundLimits, TheLengthOfAClipFollowsItsFramesNotItsByteRateField) {
    const HardeningFolder folder;
    EXPECT_NEAR(
        engine::SilentAudioBackend::WavDuration(WriteWav(folder, "a.wav", 1, 4000).string()),
        4000.0f, 0.01f);
    EXPECT_NEAR(
        engine::SilentAudioBackend::WavDuration(WriteWav(folder, "b.wav", 8000, 4000).string()),
        0.5f, 0.001f);
}

}  // namespace
}  // namespace hardening
