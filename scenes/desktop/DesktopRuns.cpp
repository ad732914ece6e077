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

// The run's one window or offscreen picture, kept while the run lasts.
std::unique_ptr<engine::sdl::DesktopApp> window;
std::unique_ptr<engine::sdl::HeadlessRenderer> picture;

bool OpenWindow(GameRuntime& runtime, const CommandLineOptions& options) {
    engine::sdl::DesktopApp::Options settings;
    settings.contentFolder = runtime.Settings().contentDir;
    settings.dataFolder = runtime.Settings().dataDir;
    settings.quitAfterFrames = options.frames.value_or(0);
    try {
        window = std::make_unique<engine::sdl::DesktopApp>(runtime.Context(), settings);
    } catch (const engine::sdl::SdlError& error) {
        std::cerr << "plenkor: " << error.what() << "\n";
        return false;
    }
    return true;
}

// While recording, every frame is one fixed step long (so that the replay
// plays the same frames); the loop then keeps real time by sleeping.
int RunFixedStep(GameRuntime& runtime, ReplayRecorder& recorder) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration<double>(GameLauncher::kFixedStep);
    window->Attach(runtime.Loop());
    // A replay holds one play of one scene: replaying the level or going on
    // to the next one ends the recording.
    const engine::Scene* recorded = runtime.Loop().CurrentScene();
    auto next = Clock::now();
    for (;;) {
        if (runtime.Loop().CurrentScene() != recorded) {
            recorder.Stop();
        }
        recorder.BeginFrame();
        if (!window->Step(runtime.Loop(), GameLauncher::kFixedStep)) {
            break;
        }
        next += std::chrono::duration_cast<Clock::duration>(step);
        std::this_thread::sleep_until(next);
    }
    return 0;
}

int RunWindow(GameRuntime& runtime, const CommandLineOptions& /*options*/,
              ReplayRecorder* recorder) {
    const int code =
        recorder != nullptr ? RunFixedStep(runtime, *recorder) : window->Run(runtime.Loop());
    runtime.Loop().SetScene(nullptr);
    window.reset();
    return code;
}

bool OpenScreenshot(GameRuntime& runtime) {
    try {
        picture = std::make_unique<engine::sdl::HeadlessRenderer>(
            runtime.Context(), kScreenshotWidth, kScreenshotHeight, runtime.Settings().contentDir);
    } catch (const engine::sdl::SdlError& error) {
        std::cerr << "plenkor: " << error.what() << "\n";
        return false;
    }
    return true;
}

bool SaveScreenshot(GameRuntime& runtime, const std::string& file) {
    engine::Scene* scene = runtime.Loop().CurrentScene();
    if (scene == nullptr) {
        return false;
    }
    picture->Render(*scene);
    const bool saved = picture->SavePng(file);
    if (!saved) {
        std::cerr << "plenkor: could not write " << file << "\n";
    }
    runtime.Loop().SetScene(nullptr);
    picture.reset();
    return saved;
}

}  // namespace

DesktopRuns MakeDesktopRuns() {
    DesktopRuns runs;
    runs.openWindow = OpenWindow;
    runs.window = RunWindow;
    runs.openScreenshot = OpenScreenshot;
    runs.saveScreenshot = SaveScreenshot;
    return runs;
}

}  // namespace scenes
