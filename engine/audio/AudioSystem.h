#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class SilentAudioBackend;

// The run-long audio service in the Context: the back end, the clips loaded
// by path, the master volume and the global pause. Starts with the silent
// back end; the desktop start-up installs the SDL one before any scene exists.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Replace only while no AudioSource exists.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() const { return *backend_; }
    // The silent back end's model, or null when another back end is installed.
    SilentAudioBackend* SilentModel() const;

    // Loads a sound file once; later calls with the same path share the clip.
    // Logs an error and returns null when the file cannot be loaded.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    // Forgets the clip of this path; sources that hold it keep it alive.
    void UnloadClip(const std::string& path);

    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);  // clamped to 0..1
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    // Once per frame (the scene manager's after-frame step calls it).
    void Update(float realSeconds) { backend_->Update(realSeconds); }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
