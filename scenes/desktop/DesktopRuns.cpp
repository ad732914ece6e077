/*
 * Plays the game in an SDL window, or draws the current scene into a PNG through a headless
 * renderer. Both sit behind interfaces that the launcher opens through two stored functions. The
 * window hands the whole run to the app unless a recorder is given; then it steps the frame loop
 * itself. Opening either one turns an SDL error into a message and a null pointer, so the caller
 * must test the result.
 */
#include "scenes/desktop/DesktopRuns.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "engine/backends/sdl/DesktopApp.h"
#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "scenes/GameRuntime.h"
#include "scenes/ReplayRecorder.h"

namespace scenes {
namespace {

constexpr int kScreenshotWidth = 1280;
constexpr int kScreenshotHeight = 720;
// The game's desktop icon, made for the window by tools/art/appicon.py.
constexpr const char* kWindowIcon = "icon/Plenkor.bmp";

class SdlDesktopWindow final : public DesktopWindow {
public:
    SdlDesktopWindow(GameRuntime& runtime, std::unique_ptr<engine::sdl::DesktopApp> app)
        : runtime_(runtime), app_(std::move(app)) {}
    // The scene goes while the sound device it plays on is still open.
    ~SdlDesktopWindow() override { runtime_.Loop().SetScene(nullptr); }

    int Run(GameRuntime& runtime, ReplayRecorder* recorder) override {
        return recorder != nullptr ? RunFixedStep(runtime, *recorder) : app_->Run(runtime.Loop());
    }

private:
    // While recording, every frame is one fixed step long (so that the replay
    // plays the same frames); the loop then keeps real time by sleeping.
    int RunFixedStep(GameRuntime& runtime, ReplayRecorder& recorder) {
        using Clock = std::chrono::steady_clock;
        // Kept in floating-point seconds here and cast to the clock's own ticks when the deadline
        // moves on.
        const auto step = std::chrono::duration<double>(GameLauncher::kFixedStep);
        // The app's own Run is bypassed on this path, so the loop is attached by hand before the
        // first Step.
        app_->Attach(runtime.Loop());
        // The recording follows the player through every scene: scene loads
        // advance one step a frame, so the same frames load the same scenes.
        auto next = Clock::now();
        for (;;) {
            // Opens the recorder's frame before the step that plays it, which keeps recorded
            // frames and steps in pairs.
            recorder.BeginFrame();
            if (!app_->Step(runtime.Loop(), GameLauncher::kFixedStep)) {
                break;
            }
            // The deadline grows from the previous deadline, not from the current time, so small
            // delays don't add up. With a step s, a second frame that ends at 2.5s has missed its
            // 2s deadline: the sleep returns at once and the third frame still aims at 3s.
            next += std::chrono::duration_cast<Clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
        return 0;
    }

    GameRuntime& runtime_;
    // Destroyed after the destructor's body, so the loop has already let go of the scene by then.
    std::unique_ptr<engine::sdl::DesktopApp> app_;
};

class SdlDesktopPicture final : public DesktopPicture {
public:
    SdlDesktopPicture(GameRuntime& runtime, std::unique_ptr<engine::sdl::HeadlessRenderer> picture)
        : runtime_(runtime), picture_(std::move(picture)) {}
    ~SdlDesktopPicture() override { runtime_.Loop().SetScene(nullptr); }

    // Returns a message when no scene is loaded, otherwise whatever WritePng reports. Render comes
    // first, as it draws the picture that is written.
    std::string Save(GameRuntime& runtime, const std::string& file) override {
        engine::Scene* scene = runtime.Loop().CurrentScene();
        if (scene == nullptr) {
            return "there is no scene to draw";
        }
        picture_->Render(*scene);
        return picture_->WritePng(file);
    }

private:
    GameRuntime& runtime_;
    std::unique_ptr<engine::sdl::HeadlessRenderer> picture_;
};

std::unique_ptr<DesktopWindow> OpenWindow(GameRuntime& runtime, const CommandLineOptions& options,
                                          engine::FrameStats* stats) {
    engine::sdl::DesktopApp::Options settings;
    settings.contentFolder = runtime.Settings().contentDir;
    settings.dataFolder = runtime.Settings().dataDir;
    settings.quitAfterFrames = options.frames.value_or(0);
    settings.frameStats = stats;
    settings.icon = kWindowIcon;
    // Without a size option the window keeps the back end's own default size.
    if (options.size) {
        settings.window.width = options.size->width;
        settings.window.height = options.size->height;
    }
    try {
        return std::make_unique<SdlDesktopWindow>(
            runtime, std::make_unique<engine::sdl::DesktopApp>(runtime.Context(), settings));
    } catch (const engine::sdl::SdlError& error) {
        std::cerr << "plenkor: " << error.what() << "\n";
        return nullptr;
    }
}

std::unique_ptr<DesktopPicture> OpenPicture(GameRuntime& runtime,
                                            const CommandLineOptions& options) {
    const CommandLineOptions::Size size =
        options.size.value_or(CommandLineOptions::Size{kScreenshotWidth, kScreenshotHeight});
    try {
        return std::make_unique<SdlDesktopPicture>(
            runtime,
            std::make_unique<engine::sdl::HeadlessRenderer>(
                runtime.Context(), size.width, size.height, runtime.Settings().contentDir));
    } catch (const engine::sdl::SdlError& error) {
        std::cerr << "plenkor: " << error.what() << "\n";
        return nullptr;
    }
}

}  // namespace

DesktopRuns MakeDesktopRuns() {
    // Nothing is opened here; the launcher calls the stored functions when it needs a window or a
    // picture.
    DesktopRuns runs;
    runs.openWindow = OpenWindow;
    runs.openPicture = OpenPicture;
    return runs;
}

}  // namespace scenes
