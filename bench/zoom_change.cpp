// A level's frames around a zoom change, drawn by the software renderer at
// 1280 x 720 as a window would draw them (every frame with its own budget for
// making pictures sharp again).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "scenes/GameRuntime.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Frames drawn at each zoom at least, so that sizes left behind are freed
// before the zoom comes back to them (as in a long intro, not a ping-pong).
constexpr int kFramesPerZoom = 12;
constexpr int kMostFramesPerZoom = 600;

scenes::RuntimeSettings Settings() {
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    return settings;
}

// The first level after its first frame, its camera held by the benchmark
// (no frames run: only the drawing is measured).
class LevelView {
public:
    explicit LevelView(engine::sdl::HeadlessRenderer::Pixels pixels) : runtime_(Settings()) {
        runtime_.StartUp();
        runtime_.LoadSceneNow("TimerLevel1");
        runtime_.Loop().Frame(kStep);
        renderer_ = std::make_unique<engine::sdl::HeadlessRenderer>(
            runtime_.Context(), 1280, 720, runtime_.Settings().contentDir, pixels);
        camera_ = engine::Camera::SceneCameras(Scene()).front();
        for (int i = 0; i < 3; ++i) {
            Draw();
        }
    }

    engine::Scene& Scene() { return *runtime_.Loop().CurrentScene(); }
    engine::Camera& Camera() { return *camera_; }
    // One frame as a window draws it; true when every picture was drawn at its own size.
    bool Draw() { return renderer_->RenderFrame(Scene()).Complete(); }

private:
    engine::LogCapture quiet_;
    scenes::GameRuntime runtime_;
    std::unique_ptr<engine::sdl::HeadlessRenderer> renderer_;
    engine::Camera* camera_ = nullptr;
};

// One iteration: the field of view jumps, then frames are drawn until every
// picture is sharp again. The time reported is the slowest of those frames.
// Argument 1: into the pixel format of a desktop window (XRGB8888), as a
// player's machine draws; 0: into a screenshot's (ARGB8888).
engine::sdl::HeadlessRenderer::Pixels PixelsOf(const benchmark::State& state) {
    return state.range(0) != 0 ? engine::sdl::HeadlessRenderer::Pixels::LikeAWindow
                               : engine::sdl::HeadlessRenderer::Pixels::Picture;
}

void BM_WorstFrameOfAZoomChange(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    LevelView level(PixelsOf(state));
    const float base = level.Camera().FieldOfView();
    int zoom = 0;
    int64_t frames = 0;
    int64_t changes = 0;
    for (auto _ : state) {
        zoom = (zoom + 1) % 9;
        level.Camera().SetFieldOfView(base - 4.0f + static_cast<float>(zoom));
        double worst = 0.0;
        bool sharp = false;
        int frame = 0;
        for (; frame < kMostFramesPerZoom && (!sharp || frame < kFramesPerZoom); ++frame) {
            const auto start = Clock::now();
            const bool complete = level.Draw();
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
            // The frame of the jump itself may draw stand-ins; sharp is what follows.
            sharp = sharp || (frame > 0 && complete);
            if (!sharp) {
                ++frames;
            }
        }
        ++changes;
        state.SetIterationTime(worst);
    }
    state.counters["frames_to_sharp"] =
        static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(changes, 1));
}
BENCHMARK(BM_WorstFrameOfAZoomChange)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same level at a steady zoom, for comparison.
void BM_FrameOfTheFirstLevel(benchmark::State& state) {
    LevelView level(PixelsOf(state));
    for (auto _ : state) {
        level.Draw();
    }
}
BENCHMARK(BM_FrameOfTheFirstLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
