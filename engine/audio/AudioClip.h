#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A sound file known to the audio back end. Loaded once per path through
// AudioSystem::LoadClip and shared by every source that plays it.
class AudioClip {
public:
    AudioClip(std::string name, std::string path, float duration, int64_t handle)
        : name_(std::move(name)), path_(std::move(path)), duration_(duration), handle_(handle) {}

    // The file name without folder and extension ("TillBelp" for "sfx/TillBelp.wav").
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Seconds; 0 when the back end cannot tell.
    float Duration() const { return duration_; }
    // The back end's id of the loaded data.
    int64_t Handle() const { return handle_; }

private:
    std::string name_;
    std::string path_;
    float duration_;
    int64_t handle_;
};

}  // namespace engine
