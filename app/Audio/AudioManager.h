#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/Audio/Sound.h"
#include "app/Audio/SoundDataFactory.h"
#include "app/Audio/SoundId.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace Assets::Scripts::Audio {

// The scene's sounds: objects load what they need by id when they are created,
// then play, stop or fade it. Each loaded sound gets its own audio source on
// the manager's object. Also owns the master volume and the global pause.
class AudioManager : public engine::Component {
public:
    // Set in the scene: the sound table, and the player's volume preference
    // (1.0 when the player never set one).
    void SetSoundFactory(SoundDataFactory soundFactory) { soundFactory_ = std::move(soundFactory); }
    void SetPreferredVolume(float volume) { preferredVolume_ = volume; }

    void LoadSound(SoundId soundId);
    Sound* GetLoadedSound(SoundId soundId);
    void UnloadSound(SoundId soundId);
    void Play(SoundId soundId);
    void Stop(SoundId soundId);
    // Fades run on scaled game time: they stand still while the game is frozen.
    void FadeIn(SoundId soundId, float delay);
    void FadeOut(SoundId soundId, bool unloadOnComplete, float delay);
    // The master fade-out; the caller starts it on a component of its own.
    engine::Routine FadeOutAllAudio();
    void SetVolume(float value);
    void Pause(bool value);

    const std::vector<std::unique_ptr<Sound>>& LoadedSounds() const { return loadedSounds_; }

protected:
    void Awake() override;

private:
    engine::Routine FadeInRoutine(SoundId soundId, float delay);
    engine::Routine FadeOutRoutine(SoundId soundId, bool unloadOnComplete, float delay);
    void StartFade(SoundId soundId, engine::Routine fade);

    SoundDataFactory soundFactory_;
    float preferredVolume_ = 1.0f;
    std::vector<std::unique_ptr<Sound>> loadedSounds_;
    std::vector<std::pair<SoundId, engine::RoutineHandle>> fades_;
};

}  // namespace Assets::Scripts::Audio
