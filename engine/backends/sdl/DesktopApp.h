#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Subscription.h"

namespace engine {
class Context;
class FrameStats;
class FrameLoop;
class Scene;
}  // namespace engine

namespace engine::sdl {

class FramePacer;
class MixerAudioBackend;
class MixerDevice;
struct LoadedMixer;
class SceneRenderer;
class SdlEventPump;
class SdlGameControllers;
class SdlRuntime;

// The game on a desktop: owns SDL, the window and its renderer, the sound
// device, and runs the frame loop until the window is closed or the game
// quits. Installs the SDL sound back end into the context's audio system (so
// make it before any scene exists) and keeps the context's screen size, input
// and app services in step with the window.
//
//     engine::sdl::DesktopApp app(context, options);   // throws SdlError
//     app.Run(loop);
class DesktopApp {
public:
    struct Options {
        SdlWindow::Options window;
        std::filesystem::path contentFolder;  // pictures and fonts
        std::filesystem::path dataFolder;     // where F12 saves screenshots
        // The window's icon, a picture in the content folder (none when empty).
        std::string icon;
        bool sound = true;
        // The sound mixer's shared library (empty: the name the system knows it by).
        std::string soundLibrary;
        // Escape closes the window while no scene is loaded (the game's scenes
        // handle Escape themselves).
        bool escapeQuitsWithoutScene = true;
        // Stop after this many shown frames (0: run until closed); for
        // measurements and smoke tests of whole runs.
        int64_t quitAfterFrames = 0;
        // When set, receives the CPU time of each frame's work (the wait for
        // the next frame excluded); it must outlive the app.
        FrameStats* frameStats = nullptr;
    };

    // Throws SdlError when there is no display or no renderer; the message
    // says so in words a player understands.
    DesktopApp(Context& context, Options options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Sets the loop's input and render steps to this window.
    void Attach(FrameLoop& loop);
    // Attaches, makes the pictures of the scene the loop holds (in a frame of
    // no time that paints nothing and is not counted in the frame times),
    // then runs frames at the target frame rate until the window
    // closes or the game asks to quit. While the window is hidden or
    // minimised no frames run: it waits for events. Returns the process exit
    // code: kCannotShow, before any frame, when the picture or text library
    // cannot be opened.
    int Run(FrameLoop& loop);
    static constexpr int kCannotShow = 3;
    // One frame of Run: events and the scene's frame, drawn and shown. False
    // once the app should stop.
    bool Step(FrameLoop& loop, float realSeconds);
    void RequestQuit() { quit_ = true; }
    // The frame rate the loop keeps now: the idle rate only once nothing
    // has happened for a while (see lastActivity_).
    int FrameRate() const;

    SdlWindow& Window() { return *window_; }
    SceneRenderer& Renderer() { return *renderer_; }
    MixerAudioBackend* Audio() const { return audio_; }
    // Saves what the window shows now as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // A new file name in the data folder for an F12 screenshot.
    std::string NextScreenshotPath() const;

private:
    void PrepareFirstScene(FrameLoop& loop);
    std::future<LoadedMixer> StartLoadingLibraries();
    void OpenSound(LoadedMixer library);
    void StartControllers();
    void KeepMemoryForTheFirstScene();
    void SettleMemory();
    void PresentPainted();
    void InputStep();
    void RenderStep(Scene& scene);
    void Present();
    // Sleeps on the event queue while nobody can see the window; true if it did.
    bool WaitWhileOutOfSight();
    void SyncScreen();
    void ApplyResolution(int width, int height, bool fullScreen);
    void ToggleFullScreen();

    Context& context_;
    Options options_;
    std::unique_ptr<SdlRuntime> runtime_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<MixerDevice> mixer_;
    MixerAudioBackend* audio_ = nullptr;  // owned by the context's audio system
    std::unique_ptr<SceneRenderer> renderer_;
    // Before the pump, which hands them their events and goes first.
    std::unique_ptr<SdlGameControllers> controllers_;
    std::unique_ptr<SdlEventPump> pump_;
    std::unique_ptr<FramePacer> pacer_;
    Subscription resolutionRequests_;
    FrameLoop* loop_ = nullptr;
    int64_t framesShown_ = 0;
    // Real seconds of the run when input last arrived, a scene was being loaded
    // or the interface changed: the idle frame rate waits for none of them.
    double lastActivity_ = 0.0;
    bool rendered_ = false;
    bool painted_ = false;  // the frame changed the picture: it is presented
    bool quit_ = false;
    bool applyingOwnChange_ = false;
};

}  // namespace engine::sdl
