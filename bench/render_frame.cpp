/*
 * Times the software drawing of a made-up level at 1280 x 720, once with a still camera and once
 * with a gliding one. LevelFrame writes its own small SVG pictures to a temporary folder, builds
 * the scene from them, runs one frame of the loop and renders twice, all before timing starts.
 * After that the benchmarks call Draw, which renders the loop's current scene without stepping it,
 * so the times hold drawing and no game logic. The two benchmarks share no state, as each run
 * builds its own LevelFrame.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// Pictures with soft edges and transparency, like the game's own art.
void WriteArt(const fs::path& folder) {
    // The folder has to exist first: an output stream does not create it, and a failed open would
    // pass silently here.
    fs::create_directories(folder);
    const auto write = [&](const char* name, const std::string& svg) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a renderer can look for it.
        std::ofstream(folder / name) << svg;
    };
    write("floor.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
          R"(<polygon points="32,0 64,16 32,32 0,16" fill="#d9d2c0" stroke="#b8af98"/></svg>)");
    write("shelf.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="96" viewBox="0 0 64 96">)"
          R"(<polygon points="32,64 64,80 32,96 0,80" fill="#7a5a3a"/>)"
          R"(<polygon points="0,16 32,32 32,96 0,80" fill="#a07a50"/>)"
          R"(<polygon points="32,32 64,16 64,80 32,96" fill="#8a6a45"/>)"
          R"(<polygon points="32,0 64,16 32,32 0,16" fill="#c09a70"/></svg>)");
    write("figure.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="80" viewBox="0 0 40 80">)"
          R"(<ellipse cx="20" cy="72" rx="16" ry="6" fill="#000000" fill-opacity="0.25"/>)"
          R"(<rect x="8" y="24" width="24" height="46" rx="8" fill="#3a7bd5"/>)"
          R"(<circle cx="20" cy="14" r="11" fill="#f2c9a0"/></svg>)");
    write(
        "panel.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">)"
        R"(<rect width="48" height="48" rx="10" fill="#ffffffe0" stroke="#3a3a3a" stroke-width="3"/></svg>)");
    write(
        "star.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)"
        R"(<polygon points="16,1 20,12 31,12 22,19 25,30 16,23 7,30 10,19 1,12 12,12" fill="#ffc400"/></svg>)");
}

// Width and height are in pixels and 64 of them make one world unit, so the 64 x 32 floor picture
// covers 1 by 0.5 units. The pivot is a fraction of the picture, and the file name is relative to
// the folder given to the renderer.
std::shared_ptr<engine::Sprite> MakeSprite(const char* file, float width, float height,
                                           engine::Vector2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = file;
    sprite->image = file;
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = 64.0f;
    sprite->pivot = pivot;
    return sprite;
}

// The anchor also serves as the pivot, so an element's corner is placed relative to the same
// corner of its parent. With anchor {1, 1} and position {-20, -20}, the list's top right corner
// sits 20 units in from the canvas's top right corner.
engine::GameObject& AddUi(engine::Scene& scene, engine::GameObject& parent, const char* name,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// A level as the player sees it: a 20 x 20 floor, a shelf layer of tall tiles
// sharing the figures' depth sort, 30 figures, and the heads-up display.
void BuildLevel(engine::Scene& scene, engine::Camera*& camera) {
    engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 2.5f, -10.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.35f, 0.55f, 0.75f, 1.0f});

    auto floorTile = std::make_shared<engine::TileBase>(
        "Floor", "Floor", MakeSprite("floor.svg", 64, 32, {0.5f, 0.0f}));
    // The pivot is bottom middle, as for the floor tile. The lowest 32 pixels of the shelf picture
    // are its base, so the base covers the cell's floor diamond and the other 64 pixels rise above
    // it.
    auto shelfTile = std::make_shared<engine::TileBase>(
        "AisleLeft1", "AisleLeft1", MakeSprite("shelf.svg", 64, 96, {0.5f, 0.0f}));
    engine::GameObject& grid = scene.CreateGameObject("Grid");
    engine::GameObject& floorObject = scene.CreateGameObject("Floor", &grid);
    auto& floor = floorObject.AddComponent<engine::Tilemap>();
    floorObject.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
    engine::GameObject& shelvesObject = scene.CreateGameObject("Aisles", &grid);
    auto& shelves = shelvesObject.AddComponent<engine::Tilemap>();
    shelvesObject.AddComponent<engine::TilemapRenderer>().SetSortingOrder(1);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            floor.SetTile({x, y, 0}, floorTile);
            // Shelves fill columns 1, 5, 9, 13 and 17, with rows 0, 6, 12 and 18 left open as
            // cross aisles: 5 columns of 16 tiles, 80 in all.
            if ((x % 4 == 1) && (y % 6 != 0)) {
                shelves.SetTile({x, y, 0}, shelfTile);
            }
        }
    }
    // A pivot height of 0.1 is 8 pixels above the bottom edge, the centre of the shadow ellipse,
    // so a figure is positioned by the middle of its shadow.
    auto figure = MakeSprite("figure.svg", 40, 80, {0.5f, 0.1f});
    for (int i = 0; i < 30; ++i) {
        engine::GameObject& person = scene.CreateGameObject("Person " + std::to_string(i));
        // Scatters the figures the same way in every run, which keeps results comparable. The
        // pattern repeats after 20, so figures 20 to 29 share the cells of 0 to 9. Some land on
        // shelf cells: i = 3 gives column 1, row 9.
        const engine::Vector3 cell = floor.GetCellCenterWorld({(i * 7) % 20, (i * 3) % 20, 0});
        person.GetTransform().SetPosition(cell + engine::Vector3{0.0f, 0.25f, 0.0f});
        auto& renderer = person.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(figure);
        renderer.SetSortingOrder(1);
    }

    engine::GameObject& canvasObject = scene.CreateGameObject("HUD");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
    // Equal to the size the renderer is created with, so the layout numbers below can be read as
    // pixels.
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    auto panel = MakeSprite("panel.svg", 48, 48, {0.5f, 0.5f});
    // Borders of 12 leave a 24 x 24 middle in the 48 x 48 picture. The sliced images stretch that
    // middle and keep the rounded corners in shape.
    panel->border = {12, 12, 12, 12};
    auto star = MakeSprite("star.svg", 32, 32, {0.5f, 0.5f});
    engine::GameObject& clockPanel =
        AddUi(scene, canvasObject, "Clock", {0, 1}, {20, -20}, {220, 70});
    auto& clockImage = clockPanel.AddComponent<engine::Image>();
    clockImage.SetSprite(panel);
    clockImage.SetType(engine::Image::Type::Sliced);
    auto& clockText =
        AddUi(scene, clockPanel, "Time", {0, 0}, {0, 0}, {220, 70}).AddComponent<engine::Text>();
    clockText.SetText("00:42");
    clockText.SetFontSize(40.0f);
    clockText.SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    engine::GameObject& bar =
        AddUi(scene, canvasObject, "Star bar", {0.5f, 1}, {0, -20}, {360, 40});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillAmount(0.6f);
    fill.SetColor({1.0f, 0.8f, 0.1f, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // Left edges fall at 60, 170 and 280, and the last star ends at 312 within the bar's 360.
        AddUi(scene, bar, "Star", {0, 0}, {60.0f + i * 110.0f, 4}, {32, 32})
            .AddComponent<engine::Image>()
            .SetSprite(star);
    }
    engine::GameObject& list = AddUi(scene, canvasObject, "List", {1, 1}, {-20, -20}, {260, 240});
    auto& listImage = list.AddComponent<engine::Image>();
    listImage.SetSprite(panel);
    listImage.SetType(engine::Image::Type::Sliced);
    const char* items[] = {"Milk", "Bread", "Apples", "Cheese", "Tea"};
    for (int i = 0; i < 5; ++i) {
        // Rows start 42 apart, from -20 down to -188, and the last label ends at -228, inside the
        // list's height of 240.
        auto& label = AddUi(scene, list, items[i], {0, 1}, {20, -20.0f - i * 42.0f}, {220, 40})
                          .AddComponent<engine::Text>();
        label.SetText(items[i]);
        label.SetFontSize(28.0f);
        label.SetAlignment(engine::Text::Alignment::MiddleLeft);
        label.SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    }
    AddUi(scene, canvasObject, "Pause", {1, 0}, {-20, 20}, {80, 80})
        .AddComponent<engine::Image>()
        .SetSprite(panel);
}

// Owns all that one benchmark run draws with. The order of the fields matters: they are
// initialised as declared, and the loop, the renderer and the scene each take the context, so it
// must come before them and outlive them.
class LevelFrame {
public:
    // The comma expression in the renderer's initialiser writes the pictures first and then passes
    // on the context, so the files are there before the renderer is constructed. It relies on
    // folder_ being declared, and so set, earlier.
    explicit LevelFrame(engine::sdl::HeadlessRenderer::Pixels pixels)
        : folder_(fs::temp_directory_path() / "plenkor-bench-render"),
          loop_(context_),
          renderer_((WriteArt(folder_), context_), 1280, 720, folder_, pixels),
          scene_(std::make_unique<engine::Scene>(context_, "Bench Level")) {
        // Taken before the pointer is moved away below. The scene object itself stays where it is,
        // so the reference outlasts the move.
        engine::Scene& scene = *scene_;
        BuildLevel(scene, camera_);
        // From here the loop holds the scene and scene_ is empty, which is why later code asks the
        // loop for the current scene.
        loop_.SetScene(std::move(scene_));
        loop_.Frame(1.0f / 60.0f);
        renderer_.Render(*loop_.CurrentScene());  // rasterise the pictures once
        renderer_.Render(*loop_.CurrentScene());
    }
    ~LevelFrame() { fs::remove_all(folder_); }

    void Draw() { renderer_.Render(*loop_.CurrentScene()); }
    void Save(const std::string& path) { renderer_.SavePng(path); }
    engine::Camera& Camera() { return *camera_; }
    size_t WorldCount() { return renderer_.Renderer().LastWorldCount(); }

private:
    // The name is fixed, so keep just one LevelFrame alive at a time: the destructor deletes the
    // whole folder.
    fs::path folder_;
    engine::Context context_;
    engine::FrameLoop loop_;
    engine::sdl::HeadlessRenderer renderer_;
    std::unique_ptr<engine::Scene> scene_;
    // Not owned: it points at a component of the scene the loop holds. BuildLevel sets it in the
    // constructor body, after this initial null.
    engine::Camera* camera_ = nullptr;
};

// Argument 1: into the pixel format of a desktop window (XRGB8888), as a
// player's machine draws; 0: into a screenshot's (ARGB8888).
engine::sdl::HeadlessRenderer::Pixels PixelsOf(const benchmark::State& state) {
    return state.range(0) != 0 ? engine::sdl::HeadlessRenderer::Pixels::LikeAWindow
                               : engine::sdl::HeadlessRenderer::Pixels::Picture;
}

void BM_SoftwareFrameOfALevel(benchmark::State& state) {
    LevelFrame level(PixelsOf(state));
    for (auto _ : state) {
        level.Draw();
    }
    // Read after the loop, so it is the count from the last picture drawn.
    state.counters["pictures"] = static_cast<double>(level.WorldCount());
    // Saving happens outside the timed loop. Both pixel formats write to the same path, so after a
    // full run the file shows the later one, the screenshot format.
    if (const char* shot = std::getenv("PLENKOR_BENCH_SHOT")) {
        level.Save(shot);
    }
}
BENCHMARK(BM_SoftwareFrameOfALevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The camera glides a little every frame, as it does while following the shopper.
void BM_SoftwareFrameWithAMovingCamera(benchmark::State& state) {
    LevelFrame level(PixelsOf(state));
    float step = 0.0f;
    for (auto _ : state) {
        step += 0.01f;
        // Circles with radius 1 around (0, 2.5). A step of 0.01 radians shifts the view by about
        // 0.01 units a frame, under one pixel of the art at 64 pixels a unit, and a full round
        // takes about 628 frames. The depth of -10 stays as BuildLevel set it.
        level.Camera().GetTransform().SetPosition({std::sin(step), 2.5f + std::cos(step), -10.0f});
        level.Draw();
    }
}
BENCHMARK(BM_SoftwareFrameWithAMovingCamera)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
