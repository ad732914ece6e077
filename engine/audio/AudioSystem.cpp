/*
 * Sits between the sources and the installed back end, sharing clips through a map keyed by path.
 * Master volume and pause are stored here as well as passed on, so a newly installed back end can
 * be given the same state.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Clip handles belong to the back end that issued them, so the cache cannot outlive it.
    clips_.clear();
    backend_ = std::move(backend);
    backend_->SetMasterVolume(masterVolume_);
    backend_->SetPaused(paused_);
}

SilentAudioBackend* AudioSystem::SilentModel() const {
    return dynamic_cast<SilentAudioBackend*>(backend_.get());
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    if (auto found = clips_.find(path); found != clips_.end()) {
        return found->second;
    }
    const auto loaded = backend_->LoadClip(path);
    // A failure is not cached, so the next call with this path tries the file again.
    if (!loaded) {
        Log::Error("Audio clip could not be loaded: " + path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), path,
                                            loaded->duration, loaded->handle);
    clips_[path] = clip;
    return clip;
}

void AudioSystem::UnloadClip(const std::string& path) {
    const auto found = clips_.find(path);
    if (found == clips_.end()) {
        return;
    }
    // The back end's data goes only when no source still plays the clip;
    // otherwise it stays until the run ends rather than under a live voice.
    if (found->second.use_count() == 1) {
        backend_->UnloadClip(found->second->Handle());
    }
    // From here on, loading the same path asks the back end again and makes a separate clip, even
    // if a source still holds the old one.
    clips_.erase(found);
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetMasterVolume(masterVolume_);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    backend_->SetPaused(paused);
}

}  // namespace engine
