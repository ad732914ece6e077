// Level scenes: building one from its map, and one headless frame of a level in play.
#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "level/Character/Character.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

scenes::RuntimeSettings Settings() {
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    return settings;  // no data folder: nothing is written
}

// From the map file to an activated scene. The run-long content (tiles,
// sprite tables, sounds) is read by the first build and shared by the others,
// as in the game, where every level after the first finds it loaded.
void BM_BuildLevelScene(benchmark::State& state, const char* scene) {
    engine::LogCapture quiet;
    scenes::GameRuntime runtime(Settings());
    runtime.StartUp();
    runtime.LoadSceneNow(scene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(runtime.LoadSceneNow(scene));
    }
    state.counters["objects"] = static_cast<double>(runtime.Loop().CurrentScene()->ObjectCount());
}
BENCHMARK_CAPTURE(BM_BuildLevelScene, TimerLevel1, "TimerLevel1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildLevelScene, MoveCountLevel3, "MoveCountLevel3")
    ->Unit(benchmark::kMillisecond);

// The shopper walks up and down a move-count level; when its moves run out
// the level is started again outside the timing, so every timed frame is a
// frame of play.
void BM_HeadlessFrameInPlay(benchmark::State& state) {
    engine::LogCapture quiet;
    scenes::GameRuntime runtime(Settings());
    runtime.StartUp();
    engine::Input& input = runtime.Context().input;
    std::unique_ptr<scenes::HeadlessSession> session;
    const auto restart = [&] {
        session = std::make_unique<scenes::HeadlessSession>(runtime, "MoveCountLevel3", kStep);
        while (!session->Watcher().ShopperReady()) {
            session->Frame();
        }
    };
    restart();
    const engine::KeyCode keys[] = {engine::KeyCode::W, engine::KeyCode::A};
    int next = 0;
    int64_t moves = 0;
    for (auto _ : state) {
        const bool ready = session->Watcher().ShopperReady();
        if (ready) {
            input.PressKey(keys[next]);
        }
        session->Frame();
        if (ready) {
            input.ReleaseKey(keys[next]);
            next = 1 - next;
            ++moves;
        }
        if (session->Watcher().Ended()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_HeadlessFrameInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
