/*
 * Times one frame of the engine core without drawing: 1000 objects under one root each move, and
 * every fifth also resumes an endless routine. The scene is built and handed to the loop before
 * timing starts, so only the frames count.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace {

// A typical per-frame behaviour: reads the frame time and moves its object.
class Mover : public engine::Component {
protected:
    void Update() override {
        engine::Transform& transform = GetTransform();
        // Moves one unit a second along x, about 0.017 at this step of 1/60 s.
        transform.SetLocalPosition(transform.LocalPosition() +
                                   engine::Vector3{GetTime().DeltaTime(), 0});
    }
};

class Ticker : public engine::Component {
public:
    int ticks = 0;
    engine::Routine TickForever() {
        while (true) {
            ++ticks;
            // Gives control back until the next frame; without it the loop would never return.
            co_await engine::NextFrame{};
        }
    }

protected:
    void Start() override { StartRoutine(TickForever()); }
};

void BM_FrameOf1000ObjectsAnd200Routines(benchmark::State& state) {
    engine::Context context;
    engine::FrameLoop loop(context);
    auto scene = std::make_unique<engine::Scene>(context, "Bench");
    engine::GameObject& root = scene->CreateGameObject("root");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = scene->CreateGameObject("object", &root);
        object.AddComponent<Mover>();
        // True for i = 0, 5, up to 995, which makes the 200 routines.
        if (i % 5 == 0) {
            object.AddComponent<Ticker>();
        }
    }
    loop.SetScene(std::move(scene));
    // Runs once untimed, keeping first-frame work out of the measurement.
    loop.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        loop.Frame(1.0f / 60.0f);
    }
    state.counters["routines"] = static_cast<double>(loop.CurrentScene()->RunningRoutineCount());
}
BENCHMARK(BM_FrameOf1000ObjectsAnd200Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
