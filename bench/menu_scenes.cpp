// The menu scenes: building the main menu, the whole start from the initial
// scene to the main menu's first frame, a main-menu frame drawn at 1280x720,
// and a change of scene from the main menu into a level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/SceneLoading/SceneLoader.h"
#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

scenes::RuntimeSettings Settings() {
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    return settings;  // no data folder: nothing is written
}

void StoreEnglish(scenes::GameRuntime& runtime) {
    Assets::Scripts::SavedData::PlayerPrefsWrapper(runtime.Context().preferences)
        .SetSelectedLocale("en");
}

std::string SceneName(scenes::GameRuntime& runtime) {
    engine::Scene* scene = runtime.Loop().CurrentScene();
    return scene != nullptr ? scene->Name() : std::string();
}

// The content read by the first build is kept for the run, as in the game.
void BM_BuildMainMenu(benchmark::State& state) {
    engine::LogCapture quiet;
    scenes::GameRuntime runtime(Settings());
    runtime.StartServices();
    runtime.LoadSceneNow("MainMenu");
    for (auto _ : state) {
        benchmark::DoNotOptimize(runtime.LoadSceneNow("MainMenu"));
    }
    state.counters["objects"] = static_cast<double>(runtime.Loop().CurrentScene()->ObjectCount());
}
BENCHMARK(BM_BuildMainMenu)->Unit(benchmark::kMillisecond);

// A whole cold-to-menu start in one process: services, the initial scene,
// its loading screen (its slide-in waits 1.5 s of the fixed step), the main
// menu's first frame. Wall time per run, the frames included.
void BM_StartToMainMenu(benchmark::State& state) {
    engine::LogCapture quiet;
    int64_t frames = 0;
    for (auto _ : state) {
        scenes::GameRuntime runtime(Settings());
        runtime.StartServices();
        StoreEnglish(runtime);
        scenes::HeadlessSession session(runtime, "InitialScene", kStep);
        frames = 0;
        while (SceneName(runtime) != "MainMenu" && frames < 1000) {
            session.Frame();
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

// One frame of the main menu standing still, drawn at 1280x720 with the
// software renderer, as in a window.
void BM_MainMenuFrameDrawn(benchmark::State& state) {
    engine::LogCapture quiet;
    scenes::GameRuntime runtime(Settings());
    engine::sdl::HeadlessRenderer renderer(runtime.Context(), 1280, 720,
                                           PLENKOR_DEFAULT_CONTENT_DIR);
    runtime.StartServices();
    renderer.Attach(runtime.Loop());
    runtime.LoadSceneNow("MainMenu");
    for (int i = 0; i < 60; ++i) {
        runtime.Loop().Frame(kStep);
    }
    for (auto _ : state) {
        runtime.Loop().Frame(kStep);
    }
}
BENCHMARK(BM_MainMenuFrameDrawn)->Unit(benchmark::kMicrosecond);

// A change from the main menu into a level through the loading screen, per
// run: its frames (the 1.5 s slide-in among them) and the longest of them,
// which is the frame that builds the level.
void BM_MainMenuToLevel(benchmark::State& state) {
    engine::LogCapture quiet;
    double worst = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scenes::GameRuntime runtime(Settings());
        runtime.StartServices();
        StoreEnglish(runtime);
        runtime.LoadSceneNow("MainMenu");
        for (int i = 0; i < 60; ++i) {
            runtime.Loop().Frame(kStep);
        }
        auto loaders = runtime.Loop()
                           .CurrentScene()
                           ->FindComponents<Assets::Scripts::SceneLoading::SceneLoader>();
        state.ResumeTiming();
        loaders.front()->LoadSceneAsync(Assets::Scripts::SceneLoading::SceneId::TimerLevel1);
        frames = 0;
        worst = 0.0;
        while (SceneName(runtime) != "TimerLevel1" && frames < 1000) {
            const auto before = std::chrono::steady_clock::now();
            runtime.Loop().Frame(kStep);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - before;
            worst = std::max(worst, took.count());
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_MainMenuToLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
