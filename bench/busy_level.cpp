// The cost of one frame of a busy level: twelve people walking their rounds,
// six swinging aisles, four puddles and a till picker with three candidate
// tills, built in memory through the game's own level builders. Headless
// frames in play and during the picker's show, and software-rendered frames
// at 1280 x 720 while the show splits the screen into its three views.
//
//     build/release/bench/bench_busy_level
//     PLENKOR_BENCH_SHOT=busy.png build/release/bench/bench_busy_level
//         --benchmark_filter=Rendered  (then look at the three views)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actors/Camera_/LevelCameraManager.h"
#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/RandomPicker/TillRandomPicker.h"
#include "tests/support/TestLevel.h"

namespace {

using Assets::Scripts::Camera_::LevelCameraManager;
using Assets::Scripts::RandomPickers::TillRandomPicker;
using levelsupport::Cell;
using levelsupport::GameStateEnum;
using levelsupport::LevelMapMaker;
using levelsupport::TestLevel;

constexpr int kSide = 14;

LevelMapMaker BusyLevel() {
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(kSide, kSide)
        .Shopper({0, 0})
        .Item({13, 13})
        .Item({6, 6})
        .Till({0, 13}, true)
        .ThreeStarTime(9, 0, 60)
        .Phone(false);
    for (const Cell till : {Cell{13, 0}, Cell{6, 13}, Cell{13, 7}}) {
        map.Till(till).TillPickerCandidate(till);
    }
    for (const Cell puddle : {Cell{3, 3}, Cell{5, 8}, Cell{9, 4}, Cell{10, 10}}) {
        map.Spillage(puddle);
    }
    const Cell aisles[] = {{2, 5}, {4, 10}, {7, 2}, {8, 9}, {11, 4}, {12, 11}};
    for (size_t i = 0; i < std::size(aisles); ++i) {
        map.SwingingAisle(aisles[i], i % 2 == 0 ? "SwingAbove" : "SwingBelow",
                          0.3f * static_cast<float>(i), 1.0f);
    }
    // Six people walk up and down rows, six along columns, at different paces.
    const char* types[] = {"Shopper", "Shop_Assistant", "Security_Guard"};
    for (int i = 0; i < 12; ++i) {
        LevelMapMaker::Route route;
        const int line = 1 + i % 6 * 2;
        route.waypoints = i < 6 ? std::vector<Cell>{{1, line}, {12, line}}
                                : std::vector<Cell>{{line, 1}, {line, 12}};
        route.loopBack = true;
        route.speed = 0.8f + 0.1f * static_cast<float>(i % 4);
        route.type = types[i % 3];
        map.WalkingNPC(route);
    }
    return map;
}

// The busy level, started and past its intro, in play.
struct Busy {
    Busy() : level(BusyLevel()) {
        level.Start();
        level.SkipIntro();
        level.Swipe(levelsupport::InputDirection::NE);  // the first move starts play
        level.RunUntilState(GameStateEnum::Playing, 120);
        cameras = &level.Get<LevelCameraManager>();
        picker = &level.Get<TillRandomPicker>();
    }
    TillRandomPicker& Picker() { return *picker; }
    int Columns() {
        int columns = 1;
        for (const auto& camera : cameras->SecondaryCameras()) {
            columns += camera && camera->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        }
        return columns;
    }
    // Starts the show again and runs it to its three side-by-side views.
    bool ShowThreeViews() {
        Picker().Play();
        return level.RunUntil([this] { return Columns() == 3; }, 1200);
    }

    engine::LogCapture quiet;
    TestLevel level;
    LevelCameraManager* cameras = nullptr;
    TillRandomPicker* picker = nullptr;
};

void BM_BusyLevelHeadlessFrameInPlay(benchmark::State& state) {
    Busy busy;
    if (busy.level.State() != GameStateEnum::Playing) {
        state.SkipWithError("the busy level did not start");
        return;
    }
    for (auto _ : state) {
        busy.level.Frames(1);
    }
}
BENCHMARK(BM_BusyLevelHeadlessFrameInPlay)->Unit(benchmark::kMicrosecond);

void BM_BusyLevelHeadlessFrameDuringThePicker(benchmark::State& state) {
    Busy busy;
    busy.Picker().Play();
    for (auto _ : state) {
        if (!busy.Picker().IsPlaying()) {
            state.PauseTiming();
            busy.Picker().Play();
            state.ResumeTiming();
        }
        busy.level.Frames(1);
    }
}
BENCHMARK(BM_BusyLevelHeadlessFrameDuringThePicker)->Unit(benchmark::kMicrosecond);

// A frame of the show (its scene step and its drawing, as a window draws it)
// while the screen holds the three views.
void BM_BusyLevelRenderedFrameWithThreeSplitViews(benchmark::State& state) {
    Busy busy;
    engine::sdl::HeadlessRenderer renderer(busy.level.Context(), 1280, 720,
                                           PLENKOR_DEFAULT_CONTENT_DIR,
                                           engine::sdl::HeadlessRenderer::Pixels::LikeAWindow);
    if (!busy.ShowThreeViews()) {
        state.SkipWithError("the show never split the screen in three");
        return;
    }
    renderer.Render(busy.level.Scene());  // every picture rasterised once
    for (auto _ : state) {
        if (busy.Columns() != 3) {
            state.PauseTiming();
            busy.ShowThreeViews();
            state.ResumeTiming();
        }
        busy.level.Frames(1);
        renderer.RenderFrame(busy.level.Scene());
    }
    state.counters["pictures"] = static_cast<double>(renderer.Renderer().LastWorldCount());
    state.counters["cached"] = renderer.Renderer().LastCameraUsedLayerCache() ? 1.0 : 0.0;
    if (const char* shot = std::getenv("PLENKOR_BENCH_SHOT")) {
        renderer.Render(busy.level.Scene());
        renderer.SavePng(shot);
    }
}
BENCHMARK(BM_BusyLevelRenderedFrameWithThreeSplitViews)->Unit(benchmark::kMillisecond);

}  // namespace
