#pragma once

#include <stdexcept>
#include <string>

namespace engine::sdl {

// Raised when SDL cannot give us something the run cannot do without (a
// display for the desktop window, a renderer). The message is for people.
class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Owns the initialisation of SDL for the life of the run. The picture and
// text libraries are opened apart (MediaLibraries), and so is sound
// (MixerDevice), so that a machine without a sound card still gets a picture.
class SdlRuntime {
public:
    enum class Video { None, Display, Dummy };

    // Video::Display refuses to fall back to an invisible driver: without a
    // display the constructor throws SdlError with a clear message.
    explicit SdlRuntime(Video video);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    Video VideoMode() const { return video_; }
    // The name of the video driver in use, empty without video.
    std::string VideoDriver() const;

private:
    void StartVideo();

    Video video_;
};

}  // namespace engine::sdl
