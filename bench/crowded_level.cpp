// Per-frame cost of a level as it fills up: a generated level holding N items
// or N tills (up to 1,000) on a square of path. The cost must grow in line
// with N (the reported complexity), so a crowded level still plays at 60
// frames a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kScene = "MoveCountLevel1";

// Where the objects stand: spread over the square, or one after the other in
// a single screen column (cells (i, i) of an isometric map share their x),
// the way tills line up along an aisle.
enum class Layout { Square, Column };

json Object(int id, const char* type, int cell, int side, json properties,
            Layout layout = Layout::Square) {
    const int column = layout == Layout::Column ? cell : cell % side;
    const int row = layout == Layout::Column ? cell : cell / side;
    const double x = (column + 0.5) * 32.0;
    const double y = (row + 0.5) * 32.0;
    return {{"id", id},
            {"name", std::string(type) + " " + std::to_string(id)},
            {"type", type},
            {"x", x},
            {"y", y},
            {"point", true},
            {"properties", std::move(properties)}};
}

json Layer(const char* name, json objects) {
    return {{"name", name}, {"type", "objectgroup"}, {"objects", std::move(objects)}};
}

// A square of floor, the shopper in one corner, then `items` items and `tills` tills.
json CrowdedMap(int items, int tills, Layout layout) {
    const int side = layout == Layout::Column
                         ? items + tills + 2
                         : static_cast<int>(std::ceil(std::sqrt(items + tills + 2.0))) + 1;
    // A column needs only its diagonal of path (and one layer, to stay well
    // inside the map size limit); a square is all path.
    json data = json::array();
    for (int i = 0; i < side * side; ++i) {
        data.push_back(layout == Layout::Square || i % side == i / side ? 15 : 0);
    }
    json layers = json::array();
    for (const char* name : {"Floor", "Walkable"}) {
        if (layout == Layout::Square || std::string(name) == "Walkable") {
            layers.push_back({{"name", name},
                              {"type", "tilelayer"},
                              {"width", side},
                              {"height", side},
                              {"x", 0},
                              {"y", 0},
                              {"data", data}});
        }
    }
    int id = 1;
    int cell = 0;
    const json sw = json::array({{{"name", "direction"}, {"type", "string"}, {"value", "SW"}}});
    layers.push_back(
        Layer("Shopper", json::array({Object(id++, "Shopper", cell++, side, sw, layout)})));
    json itemObjects = json::array();
    for (int i = 0; i < items; ++i) {
        const json kind = json::array({{{"name", "ItemId"}, {"type", "string"}, {"value", "A"}}});
        itemObjects.push_back(Object(id++, "Item", cell++, side, kind, layout));
    }
    layers.push_back(Layer("Items", itemObjects));
    json tillObjects = json::array();
    for (int i = 0; i < std::max(tills, 1); ++i) {
        const json first = json::array({{{"name", "first"}, {"type", "bool"}, {"value", i == 0}}});
        tillObjects.push_back(Object(id++, "Till", cell++, side, first, layout));
    }
    layers.push_back(Layer("Tills", tillObjects));
    const json track = json::array({{{"name", "delay"}, {"type", "float"}, {"value", 0.1}},
                                    {{"name", "zoom"}, {"type", "int"}, {"value", 18}}});
    json camera = Object(id++, "CameraTrack", 0, side, track);
    camera.erase("point");
    camera["polyline"] = json::array({{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}});
    layers.push_back(Layer("CameraTracks", json::array({camera})));
    const json properties =
        json::array({{{"name", "gameMode"}, {"type", "string"}, {"value", "MoveCount"}},
                     {{"name", "levelId"}, {"type", "string"}, {"value", kScene}},
                     {{"name", "phone"}, {"type", "bool"}, {"value", false}},
                     {{"name", "threeStarCount"}, {"type", "int"}, {"value", 1000}},
                     {{"name", "twoStarCount"}, {"type", "int"}, {"value", 1000}},
                     {{"name", "oneStarCount"}, {"type", "int"}, {"value", 1000}}});
    return {{"orientation", "isometric"},
            {"width", side},
            {"height", side},
            {"tilewidth", 64},
            {"tileheight", 32},
            {"infinite", false},
            {"properties", properties},
            {"tilesets",
             json::array({{{"firstgid", 1}, {"source", "../tilesets/VuzizSupermarket.tsj"}}})},
            {"layers", layers}};
}

// The shipped content with the generated map in place of one level.
class CrowdedContent {
public:
    CrowdedContent(int items, int tills, Layout layout = Layout::Square)
        : dir_(fs::temp_directory_path() / ("plenkor-crowded-" + std::to_string(::getpid()))) {
        const fs::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "levels");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "levels") {
                fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
            }
        }
        std::ofstream(dir_ / "levels" / (std::string(kScene) + ".tmj"))
            << CrowdedMap(items, tills, layout);
    }
    ~CrowdedContent() { fs::remove_all(dir_); }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
};

void RunCrowdedFrames(benchmark::State& state, int items, int tills,
                      Layout layout = Layout::Square) {
    const engine::LogCapture quiet;
    const CrowdedContent content(items, tills, layout);
    scenes::RuntimeSettings settings;
    settings.contentDir = content.Dir();
    scenes::GameRuntime runtime(settings);
    runtime.StartUp();
    scenes::HeadlessSession session(runtime, kScene, kStep);
    if (!session.Loaded()) {
        state.SkipWithError("the crowded level could not be built");
        return;
    }
    for (int i = 0; i < 600 && !session.Watcher().ShopperReady(); ++i) {
        session.Frame();
    }
    for (auto _ : state) {
        session.Frame();
    }
    state.SetComplexityN(state.range(0));
}

void BM_FrameWithItems(benchmark::State& state) {
    RunCrowdedFrames(state, static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_FrameWithItems)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameWithTillsInAColumn(benchmark::State& state) {
    RunCrowdedFrames(state, 1, static_cast<int>(state.range(0)), Layout::Column);
}
BENCHMARK(BM_FrameWithTillsInAColumn)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameWithTills(benchmark::State& state) {
    RunCrowdedFrames(state, 1, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FrameWithTills)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Building the crowded level from its map: also in line with what it holds.
void BM_BuildLevelWithItemsAndTills(benchmark::State& state) {
    const engine::LogCapture quiet;
    const int count = static_cast<int>(state.range(0));
    const CrowdedContent content(count, count);
    scenes::RuntimeSettings settings;
    settings.contentDir = content.Dir();
    scenes::GameRuntime runtime(settings);
    runtime.StartUp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(runtime.LoadSceneNow(kScene));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildLevelWithItemsAndTills)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
