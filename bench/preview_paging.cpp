// The main menu's live supermarket while the player pages through every prize
// of every type, drawn at 1280x720 with the software renderer: the worst
// frame of a whole visit (the Prizes tab, then each type's menu opened from
// it, every page shown, and back to the list of types for half a second),
// over all visits, and over the visits after the first (whose frames are
// the first to show each menu's own pictures). The argument is how many
// frames the menu runs before the first visit: the prizes' pictures are
// rasterised ahead in the background, so a visit right after the start may
// still find some of them missing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "scenes/GameRuntime.h"
#include "ui/Menus/BasePrizeTypeMenu.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/PrizeTypePagesManager.h"
#include "ui/Menus/PrizesMainMenu.h"

namespace {

namespace M = Assets::Scripts::Menus;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kFramesOnTheList = 30;

void BM_PagingEveryPrizeWorstFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    scenes::GameRuntime runtime(settings);
    engine::sdl::HeadlessRenderer renderer(runtime.Context(), 1280, 720,
                                           PLENKOR_DEFAULT_CONTENT_DIR);
    runtime.StartServices();
    renderer.Attach(runtime.Loop());
    runtime.LoadSceneNow("MainMenu");
    for (int64_t i = 0; i < state.range(0); ++i) {
        runtime.Loop().Frame(kStep);
    }
    engine::Scene& scene = *runtime.Loop().CurrentScene();
    M::PrizesMainMenu& prizes = *scene.FindComponents<M::PrizesMainMenu>(true).front();
    double worst = 0.0;
    double worstLater = 0.0;
    bool first = true;
    const auto timed = [&] {
        const auto before = std::chrono::steady_clock::now();
        runtime.Loop().Frame(kStep);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - before;
        worst = std::max(worst, took.count());
        worstLater = first ? worstLater : std::max(worstLater, took.count());
    };
    // A player looks at the list of prize types a moment before choosing one.
    const auto showPrizes = [&] {
        prizes.mainMenuNavigationTabsManager->OpenPrizesMainMenu();
        for (int frame = 0; frame < kFramesOnTheList; ++frame) {
            timed();
        }
    };
    for (auto _ : state) {
        showPrizes();
        for (int type = 0; type < 5; ++type) {
            prizes.OpenPrizeTypeMenu(static_cast<Assets::Scripts::SavedData::PrizeTypeEnum>(type));
            timed();
            M::BasePrizeTypeMenu* menu = scene.FindComponents<M::BasePrizeTypeMenu>().front();
            const auto pages = static_cast<int32_t>(menu->pagesManager->pages.size());
            for (int32_t page = 0; page <= pages; ++page) {
                menu->pagesManager->ShowPage(page % pages);
                timed();
            }
            showPrizes();
        }
        first = false;
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_later_ms"] = worstLater;
}
BENCHMARK(BM_PagingEveryPrizeWorstFrame)
    ->Arg(60)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
