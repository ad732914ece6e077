// Costs of the interface platform in a menu-sized scene: building the draw
// list, hit-testing a pointer, a headless frame with idle interface
// components, and a string look-up round trip.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace {

// A canvas with rows of labelled buttons under nested panels.
struct MenuScene {
    // With 20 buttons to a panel this gives 6 panels. Each button has a label, so the scene holds
    // 1 + 6 + 240 = 247 objects.
    static constexpr int kButtons = 120;

    MenuScene() {
        context.app.SetScreenSize(1280, 720);
        auto owned = std::make_unique<engine::Scene>(context, "Menu");
        // The raw pointer is taken before ownership moves to the loop at the end of the
        // constructor. It stays valid for as long as the loop keeps that scene.
        scene = owned.get();
        engine::GameObject& root = scene->CreateGameObject("Canvas");
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::RectTransform>();
        engine::GameObject* panel = &root;
        for (int i = 0; i < kButtons; ++i) {
            // Runs at i = 0, 20, ... 100. Each panel's parent is the root, so panels are siblings
            // and do not nest in one another.
            if (i % 20 == 0) {
                panel = &scene->CreateGameObject("Panel", &root);
                panel->AddComponent<engine::RectTransform>().StretchToParent();
            }
            engine::GameObject& button = scene->CreateGameObject("Button", panel);
            auto& rect = button.AddComponent<engine::RectTransform>();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetPivot({0, 0});
            // Ten columns and twelve rows: button 37 is in column 7, row 3, at (840, 165). The
            // last one ends at (1190, 655), inside the 1280 x 720 screen.
            rect.SetAnchoredPosition(
                {static_cast<float>(i % 10) * 120.0f, static_cast<float>(i / 10) * 55.0f});
            rect.SetSizeDelta({110, 50});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
            engine::GameObject& label = scene->CreateGameObject("Label", &button);
            label.AddComponent<engine::RectTransform>().StretchToParent();
            label.AddComponent<engine::Text>().SetText("Option");
        }
        loop.SetScene(std::move(owned));
    }

    engine::Context context;
    // Must stay declared after context, which its initialiser uses; members are destroyed in
    // reverse, so the loop goes first.
    engine::FrameLoop loop{context};
    engine::Scene* scene = nullptr;
};

void BM_UiDrawList(benchmark::State& state) {
    MenuScene menu;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiDrawList::Build(*menu.scene, {1280, 720}));
    }
}
BENCHMARK(BM_UiDrawList);

void BM_UiHitTest(benchmark::State& state) {
    MenuScene menu;
    auto& events = menu.scene->System<engine::EventSystem>();
    for (auto _ : state) {
        // In the layout's own coordinates, x = 600 is the left edge of column 5 and y = 300 lies
        // in row 5 (275 to 325), which is button 55.
        benchmark::DoNotOptimize(events.HitTest({600, 300}));
    }
}
BENCHMARK(BM_UiHitTest);

void BM_UiIdleFrame(benchmark::State& state) {
    MenuScene menu;
    for (auto _ : state) {
        menu.loop.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_UiIdleFrame);

void BM_StringLookUpRoundTrip(benchmark::State& state) {
    engine::Context context;
    engine::FrameLoop loop(context);
    context.scenes.Attach(loop);
    // Done before the timed loop, so start-up of the string tables is not part of the figure.
    context.localization.InitializeNow();
    for (auto _ : state) {
        auto request = context.localization.GetLocalizedStringAsync("TimesUp");
        // The frame runs between request and result, so the reported time is that of a whole Frame
        // call plus the look-up.
        loop.Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(request.Result());
    }
}
BENCHMARK(BM_StringLookUpRoundTrip);

}  // namespace
