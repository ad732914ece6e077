/*
 * Tests audio clips and sources against the silent backend, whose voices can be inspected without
 * sound hardware. Clips come from silent WAV files written to the temporary directory with a
 * chosen length. The fixture puts one source in a scene, and its driver advances playback in steps
 * of 0.1 s, so clip lengths in the tests are picked to end between frames. Checks read both the
 * source and the backend's voice, since the two can differ, for instance under a global pause.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"

namespace engine {
namespace {

// Writes a mono 16-bit WAV of the given length (silence).
std::string WriteWav(const std::string& name, float seconds) {
    const auto path = std::filesystem::temp_directory_path() / ("plenkor_ui_" + name + ".wav");
    const uint32_t rate = 8000;
    // Two bytes per sample: 0.5 s at 8000 samples per second gives 4000 samples, or 8000 bytes.
    const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the bytes as they lie in memory, so the header relies on a little-endian
    // machine, the order WAV uses.
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 44 header bytes less 8 is 36, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Format chunk of 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::string silence(bytes, '\0');
    out.write(silence.data(), bytes);
    // The stream flushes and closes on return, so the file is complete when the caller loads it.
    return path.string();
}

class AudioTest : public ::testing::Test {
protected:
    // The raw pointers stay usable after the move because ownership of the scene passes to the
    // loop while the objects stay where they are.
    AudioTest() {
        auto owned = std::make_unique<Scene>(context, "Audio");
        scene = owned.get();
        speaker = &scene->CreateGameObject("Speaker");
        source = &speaker->AddComponent<AudioSource>();
        loop.SetScene(std::move(owned));
        context.scenes.Attach(loop);
        model = context.audio.SilentModel();
    }

    // Returns the first voice, or null if the model has none. Tests call it again for each check
    // so that they read the current state.
    const SilentAudioBackend::Voice* Voice() const {
        const auto voices = model->Voices();
        return voices.empty() ? nullptr : voices.front();
    }

    Context context;
    FrameLoop loop{context};
    HeadlessDriver driver{loop, 0.1f};
    Scene* scene = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    SilentAudioBackend* model = nullptr;
};

TEST(AudioClips, LoadOncePerPathReadTheDurationAndReportMissingFiles) {
    Context context;
    const std::string path = WriteWav("half", 0.5f);
    auto clip = context.audio.LoadClip(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "plenkor_ui_half");
    EXPECT_NEAR(clip->Duration(), 0.5f, 1e-3f);
    // A second load of the same path returns the same clip object.
    EXPECT_EQ(context.audio.LoadClip(path), clip);

    LogCapture log;
    EXPECT_EQ(context.audio.LoadClip("no/such/sound.wav"), nullptr);
    EXPECT_TRUE(log.Contains("no/such/sound.wav"));
}

TEST(AudioClips, UnloadingFreesTheBackEndDataOnlyWhenNothingHoldsTheClip) {
    Context context;
    const SilentAudioBackend& model = *context.audio.SilentModel();
    const std::string held = WriteWav("held", 0.2f);
    const std::string loose = WriteWav("loose", 0.2f);
    auto heldClip = context.audio.LoadClip(held);
    // The returned handle is dropped at once, so nothing in the test holds this clip when it is
    // unloaded.
    context.audio.LoadClip(loose);
    ASSERT_EQ(model.LoadedClipPaths().size(), 2u);
    context.audio.UnloadClip(loose);
    context.audio.UnloadClip(held);
    EXPECT_EQ(model.LoadedClipPaths(), std::vector<std::string>{held})
        << "a clip a source still holds keeps its data";
    EXPECT_EQ(heldClip->Path(), held);
}

TEST_F(AudioTest, TheModelShowsWhatASourcePlaysWithItsVolumeAndLoop) {
    source->SetClip(context.audio.LoadClip(WriteWav("music", 2.0f)));
    source->SetVolume(0.4f);
    source->SetLoop(true);
    source->Play();
    ASSERT_NE(Voice(), nullptr);
    EXPECT_TRUE(Voice()->playing);
    EXPECT_FLOAT_EQ(Voice()->volume, 0.4f);
    EXPECT_TRUE(Voice()->loop);
    // The model finds voices by file name, without the directory.
    EXPECT_EQ(model->PlayingVoices("plenkor_ui_music.wav").size(), 1u);
    source->SetVolume(1.5f);  // clamped
    EXPECT_FLOAT_EQ(Voice()->volume, 1.0f);

    // A paused source reports that it is not playing, yet its voice stays and is marked paused, so
    // UnPause can resume it.
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Voice()->paused);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(Voice()->playing);
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsAfterItsDurationAndALoopingOneGoesOn) {
    source->SetClip(context.audio.LoadClip(WriteWav("short", 0.25f)));
    GameObject& other = scene->CreateGameObject("Loop");
    AudioSource& looping = other.AddComponent<AudioSource>();
    looping.SetClip(source->Clip());
    looping.SetLoop(true);
    source->Play();
    looping.Play();
    // Two steps reach 0.2 s, short of the 0.25 s clip; the third reaches 0.3 s and ends it.
    driver.RunFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    driver.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    driver.RunFrames(10);
    EXPECT_TRUE(looping.IsPlaying());
    // After 1.3 s in total the position has wrapped, so it still lies inside the clip.
    EXPECT_LT(looping.PlaybackTime(), 0.25f);
}

TEST_F(AudioTest, GlobalPauseFreezesPlaybackAndMasterVolumeIsClamped) {
    source->SetClip(context.audio.LoadClip(WriteWav("pause", 0.25f)));
    source->Play();
    context.audio.SetPaused(true);
    driver.RunFrames(10);
    EXPECT_TRUE(model->Paused());
    EXPECT_TRUE(source->IsPlaying());  // the source itself was not paused
    // Ten frames make 1 s, four times the clip's length, yet the position has not moved.
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.0f);
    context.audio.SetPaused(false);
    // Playback starts from 0 again, so three steps, 0.3 s, are enough to pass the end.
    driver.RunFrames(3);
    EXPECT_FALSE(source->IsPlaying());

    context.audio.SetMasterVolume(-0.5f);
    EXPECT_FLOAT_EQ(model->MasterVolume(), 0.0f);
    context.audio.SetMasterVolume(0.456f);
    EXPECT_FLOAT_EQ(context.audio.MasterVolume(), 0.456f);
}

TEST_F(AudioTest, DeactivatingStopsTheSourceAndDestroyingReleasesItsVoice) {
    source->SetClip(context.audio.LoadClip(WriteWav("life", 5.0f)));
    source->Play();
    speaker->SetActive(false);
    // Deactivation stops the voice but keeps it, so it can still be read here.
    EXPECT_FALSE(Voice()->playing);
    source->Play();  // refused while inactive
    // The refused call is not counted, which is why the count stays at 1 until the object is
    // active again.
    EXPECT_EQ(model->PlayCount("plenkor_ui_life.wav"), 1);
    speaker->SetActive(true);
    source->Play();
    EXPECT_EQ(model->PlayCount("plenkor_ui_life.wav"), 2);
    scene->Destroy(*speaker);
    // The voice count is read after a frame has run, once the destruction has taken effect.
    driver.RunFrames(1);
    EXPECT_EQ(model->VoiceCount(), 0u);
}

TEST_F(AudioTest, ASourceWithoutAClipPlaysNothing) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(model->VoiceCount(), 0u);
}

}  // namespace
}  // namespace engine
