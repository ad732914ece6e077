/*
 * Tests the audio manager against a silent backend model, with sounds read from a JSON table of
 * authored settings. A sound has to be loaded before it can be played, and loading gives the
 * manager's object an audio source. Fades are routines that advance with the frames, so the tests
 * start one, run a stretch of time and compare the volume with the value expected at that point.
 * Checks on the source or the audio system show what was set; those on the model show what reached
 * the backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Audio/AudioManager.h"
#include "app/Audio/SoundDataFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"

using Assets::Scripts::Audio::AudioManager;
using Assets::Scripts::Audio::SoundDataFactory;
using Assets::Scripts::Audio::SoundId;

namespace {

const std::string kAudioDir = std::string(PLENKOR_TEST_DATA_DIR) + "/audio/";

class Audio : public ::testing::Test {
protected:
    // The table and the preferred volume are handed over before the scene enters the loop, so the
    // manager's first frame already finds them. A table that fails to load is a fatal failure in
    // SetUp, and googletest then skips the test body.
    void SetUp() override {
        auto owned = std::make_unique<engine::Scene>(context, "Audio");
        engine::GameObject& object = owned->CreateGameObject("Audio");
        manager = &object.AddComponent<AudioManager>();
        std::string error;
        auto table = SoundDataFactory::FromTable(context.audio, kAudioDir + "sounds.json", error);
        ASSERT_TRUE(table) << error;
        manager->SetSoundFactory(std::move(*table));
        manager->SetPreferredVolume(0.7f);
        loop.SetScene(std::move(owned));
        driver.RunFrames(1);
    }
    engine::SilentAudioBackend& Model() const { return *context.audio.SilentModel(); }
    // Needs a loaded sound: GetLoadedSound gives null once a sound has been unloaded.
    float VolumeOf(SoundId id) const {
        return manager->GetLoadedSound(id)->AudioSource()->Volume();
    }
    bool IsPlaying(SoundId id) const {
        return manager->GetLoadedSound(id)->AudioSource()->IsPlaying();
    }

    // Declaration order matters: the loop is built on the context and the driver on the loop, and
    // they are destroyed in reverse.
    engine::Context context;
    engine::FrameLoop loop{context};
    engine::HeadlessDriver driver{loop};
    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(Audio, TakesTheVolumePreferenceAndUndoesALeftoverPause) {
    EXPECT_FLOAT_EQ(context.audio.MasterVolume(), 0.7f);
    context.audio.SetPaused(true);
    // The pause was set directly on the audio system, so it must be cleared even though the
    // manager itself never paused.
    manager->Pause(false);
    EXPECT_FALSE(Model().Paused());
}

TEST_F(Audio, LoadingTwiceMakesOneSourceWithTheAuthoredSettings) {
    manager->LoadSound(SoundId::InStoreMusic);
    manager->LoadSound(SoundId::InStoreMusic);
    EXPECT_EQ(manager->LoadedSounds().size(), 1u);
    EXPECT_EQ(manager->GetGameObject().GetComponents<engine::AudioSource>().size(), 1u);
    const auto* source = manager->GetLoadedSound(SoundId::InStoreMusic)->AudioSource();
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());
    manager->Play(SoundId::InStoreMusic);
    EXPECT_EQ(Model().PlayCount("InStoreMusic.wav"), 1);
}

TEST_F(Audio, UnknownAndUnloadedSoundsAreLoggedByName) {
    engine::LogCapture log;
    manager->LoadSound(SoundId::Seagull);
    EXPECT_TRUE(log.Contains("Sound not found! : Seagull"));
    manager->Play(SoundId::TillBelp);
    EXPECT_TRUE(log.Contains("Sound not loaded! : TillBelp"));
    manager->Stop(SoundId::TillBelp);
    // One error each from loading Seagull, playing TillBelp and stopping TillBelp.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(Model().PlayCount("TillBelp.wav"), 0);
}

TEST_F(Audio, AFadeOutThatUnloadsLeavesNothingToPlay) {
    manager->LoadSound(SoundId::InStoreMusic);
    manager->Play(SoundId::InStoreMusic);
    // From the authored 0.5, a 1 s fade is at 0.25 after 0.5 s; by 1.1 s it has finished and the
    // sound is unloaded.
    manager->FadeOut(SoundId::InStoreMusic, true, 1.0f);
    driver.RunSeconds(0.5f);
    ASSERT_NE(manager->GetLoadedSound(SoundId::InStoreMusic), nullptr);
    EXPECT_NEAR(VolumeOf(SoundId::InStoreMusic), 0.25f, 0.02f);
    driver.RunSeconds(0.6f);
    EXPECT_EQ(manager->GetLoadedSound(SoundId::InStoreMusic), nullptr);
    engine::LogCapture log;
    manager->Play(SoundId::InStoreMusic);
    EXPECT_TRUE(log.Contains("Sound not loaded! : InStoreMusic"));
}

TEST_F(Audio, AfterAFadeOutTheSoundPlaysAtItsAuthoredVolume) {
    manager->LoadSound(SoundId::InStoreMusic);
    manager->Play(SoundId::InStoreMusic);
    manager->FadeOut(SoundId::InStoreMusic, false, 0.5f);
    driver.RunSeconds(1.0f);
    EXPECT_FALSE(IsPlaying(SoundId::InStoreMusic));
    // The fade ended in silence, so the volume must be put back after stopping, or the next Play
    // would be inaudible.
    EXPECT_FLOAT_EQ(VolumeOf(SoundId::InStoreMusic), 0.5f);
}

TEST_F(Audio, FadeInRisesToTheAuthoredVolumeAndStandsStillWhileFrozen) {
    manager->LoadSound(SoundId::TillUnavailable);  // authored at full volume
    manager->FadeIn(SoundId::TillUnavailable, 2.0f);
    EXPECT_TRUE(IsPlaying(SoundId::TillUnavailable));
    driver.RunSeconds(1.0f);
    const float halfway = VolumeOf(SoundId::TillUnavailable);
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    context.time.SetTimeScale(0.0f);
    driver.RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(VolumeOf(SoundId::TillUnavailable), halfway);
    context.time.SetTimeScale(1.0f);
    // The frozen 3 s did not count, so 1 s of the 2 s fade is left and 1.2 s completes it.
    driver.RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(VolumeOf(SoundId::TillUnavailable), 1.0f);
    EXPECT_EQ(manager->GetScene().RunningRoutineCount(), 0u) << "a full-volume fade-in ends";
}

TEST_F(Audio, AFadeOutReplacesAFadeInOfTheSameSound) {
    manager->LoadSound(SoundId::InStoreMusic);
    manager->FadeIn(SoundId::InStoreMusic, 2.0f);
    driver.RunSeconds(1.0f);
    // The fade-in is only halfway through; left running, it would keep raising the volume against
    // the fade-out.
    manager->FadeOut(SoundId::InStoreMusic, false, 2.0f);
    driver.RunSeconds(2.5f);
    EXPECT_FALSE(IsPlaying(SoundId::InStoreMusic));
    EXPECT_FLOAT_EQ(VolumeOf(SoundId::InStoreMusic), 0.5f);
}

TEST_F(Audio, TheMasterFadeEmptiesTheVolumeInOneAndAHalfSeconds) {
    // Replaces the 0.7 from SetUp, so that the 1.5 s fade stands at 0.5 after 0.75 s and at zero
    // by 1.55 s.
    context.audio.SetMasterVolume(1.0f);
    manager->StartRoutine(manager->FadeOutAllAudio());
    driver.RunSeconds(0.75f);
    EXPECT_NEAR(context.audio.MasterVolume(), 0.5f, 0.02f);
    driver.RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(context.audio.MasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Model().MasterVolume(), 0.0f);
}

TEST(SoundTable, FaultyTablesAreRefusedWithTheFileNamedAndBadEntriesLeftOut) {
    engine::Context context;
    std::string error;
    engine::LogCapture log;
    auto partial =
        SoundDataFactory::FromTable(context.audio, kAudioDir + "sounds_with_faults.json", error);
    ASSERT_TRUE(partial);
    EXPECT_NE(partial->Get(SoundId::TillBelp), nullptr);
    EXPECT_EQ(partial->Get(SoundId::Thief), nullptr) << "its file is missing";
    EXPECT_TRUE(log.Contains("NoSuchSound"));
    for (const char* file : {"bad_entry.json", "truncated.json", "absent.json"}) {
        // Cleared so that a name found below comes from this file's failure and not from an
        // earlier one.
        error.clear();
        EXPECT_FALSE(SoundDataFactory::FromTable(context.audio, kAudioDir + file, error));
        EXPECT_NE(error.find(file), std::string::npos) << error;
    }
}
