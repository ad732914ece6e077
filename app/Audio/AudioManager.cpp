/*
 * Plays, stops and fades sounds that are looked up by id among the loaded ones. LoadSound has to
 * come first: for an id that is not loaded, Play, Stop and the fades only log an error. A fade is
 * a routine that moves the source's volume a step each frame, and fades_ keeps its handle by id so
 * that a later fade can stop it. Master volume and pause belong to the context's audio system, not
 * to this component, which is why Awake sets both.
 */
#include "app/Audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Assets::Scripts::Audio {

namespace {

constexpr float kMasterFadeOutSeconds = 1.5f;

void LogNotLoaded(SoundId soundId) {
    engine::Log::Error("Sound not loaded! : " + ToString(soundId));
}

}  // namespace

void AudioManager::Awake() {
    // Undo a pause or a master fade left over from the previous scene.
    SetVolume(preferredVolume_);
    Pause(false);
}

void AudioManager::LoadSound(SoundId soundId) {
    // Loading twice does nothing, so a sound shared by several objects keeps a single source and
    // its current playback.
    if (GetLoadedSound(soundId) != nullptr) {
        return;
    }
    const SoundData* data = soundFactory_.Get(soundId);
    if (data == nullptr) {
        engine::Log::Error("Sound not found! : " + ToString(soundId));
        return;
    }
    auto& source = GetGameObject().AddComponent<engine::AudioSource>();
    loadedSounds_.push_back(std::make_unique<Sound>(*data, source));
}

Sound* AudioManager::GetLoadedSound(SoundId soundId) {
    for (const auto& sound : loadedSounds_) {
        if (sound->Id() == soundId) {
            return sound.get();
        }
    }
    return nullptr;
}

void AudioManager::UnloadSound(SoundId soundId) {
    const auto found =
        std::find_if(loadedSounds_.begin(), loadedSounds_.end(),
                     [soundId](const auto& sound) { return sound->Id() == soundId; });
    if (found == loadedSounds_.end()) {
        return;
    }
    // The source goes first, while the Sound that leads to it still exists. The erase then frees
    // the Sound, and pointers got from GetLoadedSound for this id are no longer valid.
    if (engine::AudioSource* source = (*found)->AudioSource()) {
        GetScene().Destroy(*source);
    }
    loadedSounds_.erase(found);
}

void AudioManager::Play(SoundId soundId) {
    Sound* sound = GetLoadedSound(soundId);
    if (sound == nullptr || sound->AudioSource() == nullptr) {
        LogNotLoaded(soundId);
        return;
    }
    sound->AudioSource()->Play();
}

void AudioManager::Stop(SoundId soundId) {
    Sound* sound = GetLoadedSound(soundId);
    if (sound == nullptr || sound->AudioSource() == nullptr) {
        LogNotLoaded(soundId);
        return;
    }
    sound->AudioSource()->Stop();
}

void AudioManager::FadeIn(SoundId soundId, float delay) {
    // Checked here because the routine uses the sound before its first null check; FadeOut does
    // the same.
    if (GetLoadedSound(soundId) == nullptr) {
        LogNotLoaded(soundId);
        return;
    }
    StartFade(soundId, FadeInRoutine(soundId, delay));
}

void AudioManager::FadeOut(SoundId soundId, bool unloadOnComplete, float delay) {
    if (GetLoadedSound(soundId) == nullptr) {
        LogNotLoaded(soundId);
        return;
    }
    StartFade(soundId, FadeOutRoutine(soundId, unloadOnComplete, delay));
}

// One fade per sound: a fade-in and a fade-out of the same sound running
// together would cancel out and never end.
void AudioManager::StartFade(SoundId soundId, engine::Routine fade) {
    // Finished fades are dropped here, so the list does not grow with each fade. One stopped just
    // below stays listed until the next call.
    std::erase_if(fades_, [](auto& entry) { return !entry.second.IsRunning(); });
    for (auto& [id, handle] : fades_) {
        if (id == soundId) {
            handle.Stop();
        }
    }
    fades_.emplace_back(soundId, StartRoutine(std::move(fade)));
}

void AudioManager::SetVolume(float value) {
    GetContext().audio.SetMasterVolume(value);
}

void AudioManager::Pause(bool value) {
    GetContext().audio.SetPaused(value);
}

// Fades look the sound up every frame, so one that is unloaded meanwhile
// simply ends its fade. They rise to and return to the authored volume, so a
// fade that interrupted another one never leaves the sound quieter for good.
engine::Routine AudioManager::FadeInRoutine(SoundId soundId, float delay) {
    Sound* sound = GetLoadedSound(soundId);
    const float fullVolume = sound->Volume();
    sound->AudioSource()->SetVolume(0.0f);
    sound->AudioSource()->Play();
    // Looked up again after each wait, since the pointer from the frame before may be gone by
    // then.
    while ((sound = GetLoadedSound(soundId)) != nullptr && sound->AudioSource() != nullptr) {
        engine::AudioSource& source = *sound->AudioSource();
        // The source clamps its volume to 1, so "reached" rather than "passed".
        if (source.Volume() >= fullVolume) {
            source.SetVolume(fullVolume);
            co_return;
        }
        // The step is a share of the authored volume: at 0.8 with a delay of 2 seconds, a frame of
        // 0.5 seconds adds 0.2. A delay of zero or less jumps to full volume, and the next frame
        // ends the fade.
        source.SetVolume(delay > 0.0f ? source.Volume() + fullVolume * GetTime().DeltaTime() / delay
                                      : fullVolume);
        co_await engine::NextFrame{};
    }
}

engine::Routine AudioManager::FadeOutRoutine(SoundId soundId, bool unloadOnComplete, float delay) {
    // Copied out, so that no pointer to the Sound has to last across the waits.
    const float fullVolume = GetLoadedSound(soundId)->Volume();
    Sound* sound = nullptr;
    while ((sound = GetLoadedSound(soundId)) != nullptr && sound->AudioSource() != nullptr) {
        engine::AudioSource& source = *sound->AudioSource();
        if (source.Volume() <= 0.0f) {
            source.Stop();
            // Restored once the source is silent, so that a later Play is heard at the authored
            // volume and not at zero.
            source.SetVolume(fullVolume);
            if (unloadOnComplete) {
                UnloadSound(soundId);
            }
            co_return;
        }
        // Steps follow the authored volume, not the present one, so a fade that starts lower ends
        // sooner: with 0.8 authored and a delay of 2 seconds, a start at 0.4 reaches zero after 1
        // second.
        source.SetVolume(delay > 0.0f ? source.Volume() - fullVolume * GetTime().DeltaTime() / delay
                                      : 0.0f);
        co_await engine::NextFrame{};
    }
}

engine::Routine AudioManager::FadeOutAllAudio() {
    engine::AudioSystem& audio = GetContext().audio;
    // Taken once at the start, so the fall is even and lasts about 1.5 seconds from whatever
    // level: from 0.6 it drops 0.4 per second. The master stays down afterwards until SetVolume
    // raises it.
    const float fullVolume = audio.MasterVolume();
    while (audio.MasterVolume() > 0.0f) {
        audio.SetMasterVolume(audio.MasterVolume() -
                              fullVolume * GetTime().DeltaTime() / kMasterFadeOutSeconds);
        co_await engine::NextFrame{};
    }
}

}  // namespace Assets::Scripts::Audio
