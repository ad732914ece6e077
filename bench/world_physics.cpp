// Cost of the world platform per frame: trigger detection among a level's
// colliders, the shopper's probes, the draw-list sort and animator evaluation.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/IsometricGrid.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// A level's colliders: one cell diamond (item, spillage, aisle, till) on each
// of n cells of a 10-wide patch, and a figure's circle standing on every
// third of them, so about n / 3 pairs overlap and neighbouring diamonds touch.
std::unique_ptr<Scene> MakeColliderScene(Context& context, int count) {
    // The scene is built on the caller's context, which has to outlive it; the benchmarks declare
    // the context first for that reason.
    auto scene = std::make_unique<Scene>(context, "bench");
    IsometricGrid grid;
    for (int i = 0; i < count; ++i) {
        const Vector3 standing = grid.CellMiddleLocal({i % 10, i / 10});
        GameObject& cell = scene->CreateGameObject("cell");
        cell.GetTransform().SetPosition(standing);
        cell.AddComponent<PolygonCollider2D>().SetDiamond();
        // The circle stands at the same point as the cell's diamond, so each figure makes an
        // overlapping pair. The extra increment then skips the next cell, letting the circle count
        // towards the total: cells 0, 2, 3, 5, 6, 8 and so on get a diamond, and a count of 30
        // gives 20 diamonds and 10 circles.
        if (i % 3 == 0) {
            GameObject& figure = scene->CreateGameObject("figure");
            figure.GetTransform().SetPosition(standing);
            figure.AddComponent<CircleCollider2D>().SetRadius(0.2f);
            ++i;
        }
    }
    scene->Activate();
    return scene;
}

void BM_TriggerStep(benchmark::State& state) {
    Context context;
    auto scene = MakeColliderScene(context, static_cast<int>(state.range(0)));
    Physics2D& physics = scene->System<Physics2D>();
    for (auto _ : state) {
        // Nothing moves between iterations, so this measures a settled scene in which the same
        // pairs overlap at each step.
        physics.Step();
        benchmark::DoNotOptimize(physics.OverlapCount());
    }
}
BENCHMARK(BM_TriggerStep)->Arg(30)->Arg(100)->Arg(200);

// The shopper's step makes four probes; a walk is a step every few frames.
void BM_FourProbes(benchmark::State& state) {
    Context context;
    auto scene = MakeColliderScene(context, static_cast<int>(state.range(0)));
    Physics2D& physics = scene->System<Physics2D>();
    // Used as both ends of the cast, which makes each probe a zero-length line, a test of a single
    // point.
    const Vector2 point{2.0f, 1.25f};
    for (auto _ : state) {
        // One iteration is all four probes, so the reported time must be divided by four to get
        // the cost of one.
        for (int i = 0; i < 4; ++i) {
            benchmark::DoNotOptimize(physics.Linecast(point, point));
        }
    }
}
BENCHMARK(BM_FourProbes)->Arg(30)->Arg(100)->Arg(200);

// A 30 x 30 level of three tilemaps plus 40 figures.
void BM_CollectDrawList(benchmark::State& state) {
    Context context;
    Scene scene(context, "bench");
    // One sprite is shared by all tiles and figures, so the items differ in place and order but
    // not in picture.
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 64;
    sprite->height = 96;
    sprite->pixelsPerUnit = 64;
    auto tile = std::make_shared<const TileBase>("t", "Floor", sprite);
    for (int layer = 0; layer < 3; ++layer) {
        GameObject& object = scene.CreateGameObject("map");
        auto& tilemap = object.AddComponent<Tilemap>();
        object.AddComponent<TilemapRenderer>().SetSortingOrder(layer);
        for (int x = 0; x < 30; ++x) {
            for (int y = 0; y < 30; ++y) {
                // Layer 0 fills all 900 cells. Layers 1 and 2 take the diagonals where (x + y) % 4
                // equals the layer, 226 and 225 cells, so there are 1351 tiles in all.
                if (layer == 0 || (x + y) % 4 == layer) {
                    tilemap.SetTile({x, y}, tile);
                }
            }
        }
    }
    for (int i = 0; i < 40; ++i) {
        GameObject& object = scene.CreateGameObject("figure");
        // Eight to a row in five rows, from (0, 0) to (7, 4).
        object.GetTransform().SetPosition({static_cast<float>(i % 8), static_cast<float>(i / 8)});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        // The same order as the second tilemap, so order alone cannot separate the figures from
        // its tiles.
        renderer.SetSortingOrder(1);
    }
    scene.Activate();
    // Declared outside the loop so that one vector serves every Collect call and its size can be
    // read afterwards.
    std::vector<DrawItem> items;
    const RenderList& list = scene.System<RenderList>();
    for (auto _ : state) {
        list.Collect(items, {{-4.0f, -2.0f}, {4.0f, 4.0f}});
        benchmark::DoNotOptimize(items.data());
    }
    // The size left by the last Collect. The view rectangle covers only part of the level, so
    // compare this count when timings change.
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_CollectDrawList);

void BM_AnimateFortyFigures(benchmark::State& state) {
    Context context;
    Scene scene(context, "bench");
    auto controller = std::make_shared<AnimatorController>();
    // The frame list starts empty and is filled below. That has to happen before the clip is moved
    // into the controller, after which walk must not be used.
    AnimationClip walk{"W_NE", {}, 0.1f, true, {{0.5f, "Step"}}, {}};
    for (int i = 0; i < 4; ++i) {
        walk.frames.push_back(std::make_shared<Sprite>());
    }
    controller->AddState(std::move(walk));
    for (int i = 0; i < 40; ++i) {
        GameObject& object = scene.CreateGameObject("figure");
        object.AddComponent<SpriteRenderer>();
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        // The state is found by the clip's name, so this string must match the one given to walk,
        // and the controller must be set first.
        animator.Play("W_NE");
    }
    scene.Activate();
    // The clock advances once, before the loop, so each OnAnimate call works with the same 1/60 s
    // step and the time between iterations never reaches the animators.
    context.time.Advance(1.0f / 60.0f);
    AnimatorSystem& animators = scene.System<AnimatorSystem>();
    for (auto _ : state) {
        animators.OnAnimate();
    }
}
BENCHMARK(BM_AnimateFortyFigures);

}  // namespace
