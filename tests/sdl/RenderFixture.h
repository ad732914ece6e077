#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backends/sdl/HeadlessRenderer.h"
#include "engine/backends/sdl/Image.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sdltest {

using engine::sdl::Rgba8;

inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kBlack{0, 0, 0, 255};

// Colours match when every channel is within the tolerance (edges of vector
// art are smoothed, so exact bytes are not the honest test).
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult PixelIs(const engine::sdl::Image& image, int x, int y,
                                          Rgba8 expected, int tolerance = 8) {
    const Rgba8 got = image.At(x, y);
    if (Near(got, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << ","
           << int(got.b) << " not " << int(expected.r) << "," << int(expected.g) << ","
           << int(expected.b);
}

// How many pixels of two pictures of one size differ at all: a repaint of
// parts of a frame must give exactly the whole frame's picture.
inline int DifferingPixels(const engine::sdl::Image& got, const engine::sdl::Image& want) {
    int differing = 0;
    for (int y = 0; y < want.Height(); ++y) {
        for (int x = 0; x < want.Width(); ++x) {
            differing += Near(got.At(x, y), want.At(x, y), 0) ? 0 : 1;
        }
    }
    return differing;
}

// Whether two pictures are the same to the byte; the first difference is
// named.
inline ::testing::AssertionResult SamePixels(const engine::sdl::Image& got,
                                             const engine::sdl::Image& expected) {
    if (got.Width() != expected.Width() || got.Height() != expected.Height()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    for (int y = 0; y < got.Height(); ++y) {
        for (int x = 0; x < got.Width(); ++x) {
            if (!(got.At(x, y) == expected.At(x, y))) {
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << ")\n"
                       << PixelIs(got, x, y, expected.At(x, y), 0).message();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A solid square picture of the test data, sized in world units.
inline std::shared_ptr<engine::Sprite> SolidSprite(const std::string& file,
                                                   engine::Vector2 worldSize,
                                                   engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = file;
    sprite->image = file;
    sprite->pixelsPerUnit = 64.0f;
    sprite->width = worldSize.x * 64.0f;
    sprite->height = worldSize.y * 64.0f;
    sprite->pivot = pivot;
    return sprite;
}

// A floor tile of the test data, wider and taller than a cell: each overlaps
// its neighbours, so a tile painted one pixel off shows.
inline std::shared_ptr<engine::TileBase> OverlappingTile(const std::string& file) {
    return std::make_shared<engine::TileBase>(file, "Floor",
                                              SolidSprite(file, {1.3f, 0.9f}, {0.5f, 0.0f}));
}

// Moves a camera by whole pixels of a picture of the given size.
inline void PanByPixels(engine::Camera& camera, engine::Vector2 pixels,
                        engine::Vector2 screen = {320.0f, 180.0f}) {
    const engine::Vector3 at = camera.GetTransform().Position();
    const float ppu = camera.PixelsPerUnit(screen);
    camera.GetTransform().SetPosition({at.x + pixels.x / ppu, at.y + pixels.y / ppu, at.z});
}

// Moves a figure by a step in world units.
inline void WalkBy(engine::SpriteRenderer& sprite, engine::Vector2 by) {
    const engine::Vector3 at = sprite.GetTransform().Position();
    sprite.GetTransform().SetPosition({at.x + by.x, at.y + by.y, at.z});
}

// A context, a frame loop and a scene drawn by the headless renderer into a
// small picture; the scene is built by the test, then activated.
class RenderWorld {
public:
    explicit RenderWorld(int width = 320, int height = 180)
        : loop(context),
          driver(loop),
          renderer(context, width, height, PLENKOR_TEST_DATA_DIR),
          owned_(std::make_unique<engine::Scene>(context, "RenderTest")),
          scene(*owned_) {}

    engine::Camera& AddCamera(engine::Vector2 position, engine::Color background,
                              engine::Rect viewport = {0.0f, 0.0f, 1.0f, 1.0f}) {
        engine::GameObject& object = scene.CreateGameObject("Camera");
        object.GetTransform().SetPosition({position.x, position.y, -10.0f});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(background);
        camera.SetViewportRect(viewport);
        return camera;
    }

    engine::SpriteRenderer& AddSprite(const std::string& name, engine::SpritePtr sprite,
                                      engine::Vector2 position) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition({position.x, position.y, 0.0f});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    // An interface object laid out at a rectangle of canvas units from the
    // lower left of its parent.
    engine::GameObject& AddUiElement(engine::GameObject& parent, const std::string& name,
                                     engine::Rect rect) {
        engine::GameObject& object = scene.CreateGameObject(name, &parent);
        auto& transform = object.AddComponent<engine::RectTransform>();
        transform.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        transform.SetPivot({0.0f, 0.0f});
        transform.SetAnchoredPosition({rect.x, rect.y});
        transform.SetSizeDelta({rect.width, rect.height});
        return object;
    }

    // A green bar filled to `fill` of its length, laid out as AddUiElement does.
    engine::Image& AddFilledBar(engine::GameObject& parent, engine::Rect rect, float fill) {
        auto& bar = AddUiElement(parent, "Bar", rect).AddComponent<engine::Image>();
        bar.SetSprite(SolidSprite("green.svg", {1.0f, 1.0f}));
        bar.SetType(engine::Image::Type::Filled);
        bar.SetFillAmount(fill);
        return bar;
    }

    // A floor of overlapping tiles in four pictures (one with sharp inner
    // corners, so a tile one pixel off shows) over the cells from -reach to
    // reach, with holes here and there where the background shows through.
    engine::Tilemap& AddHoledFloor(int reach) {
        engine::GameObject& object = scene.CreateGameObject("Floor");
        auto& floor = object.AddComponent<engine::Tilemap>();
        object.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
        const std::shared_ptr<engine::TileBase> tiles[] = {
            OverlappingTile("corners.svg"), OverlappingTile("frame.svg"),
            OverlappingTile("green.svg"), OverlappingTile("red.svg")};
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if ((x * 7 + y * 3) % 11 != 0) {
                    floor.SetTile({x, y, 0}, tiles[((x * 3 + y * 5) % 4 + 4) % 4]);
                }
            }
        }
        return floor;
    }

    // Activates the scene (first time), runs a frame and draws it fully sharp.
    engine::sdl::Image Draw() {
        Step();
        lastTally = renderer.Render(scene);
        return renderer.ReadPixels();
    }
    // The same, drawn as a window draws its frames (within the raster budget).
    engine::sdl::Image DrawFrame() {
        Step();
        lastTally = renderer.RenderFrame(scene);
        return renderer.ReadPixels();
    }

    // The same, as a window shows its frames: false when the frame was not
    // shown (a still frame, or a new scene's frame held back).
    bool ShowFrame() {
        Step();
        const bool shown = renderer.Renderer().RenderChanged(scene, renderer.Size());
        if (shown) {
            renderer.Renderer().EndFrame();
        }
        return shown;
    }

    // The frame before the scene's first, as a window runs it: the scene's
    // pictures are made instead of painted.
    void Prepare() {
        Step();
        renderer.Renderer().Prepare(scene, renderer.Size());
    }

    // The picture's pixel (y down) of a world point seen by a camera.
    static std::pair<int, int> PixelOf(const engine::Camera& camera, engine::Vector2 world,
                                       engine::Vector2 screen) {
        const engine::Vector2 point = camera.WorldToScreenPoint({world.x, world.y, 0.0f}, screen);
        return {static_cast<int>(point.x), static_cast<int>(screen.y - point.y)};
    }
    std::pair<int, int> PixelOf(const engine::Camera& camera, engine::Vector2 world) const {
        const auto size = renderer.Size();
        return PixelOf(camera, world,
                       {static_cast<float>(size.width), static_cast<float>(size.height)});
    }

    engine::Context context;
    engine::FrameLoop loop;
    engine::HeadlessDriver driver;
    engine::sdl::HeadlessRenderer renderer;
    // What the last Draw or DrawFrame drew from stand-ins or left out.
    engine::sdl::PaintTally lastTally;

private:
    void Step() {
        if (owned_) {
            loop.SetScene(std::move(owned_));
        }
        driver.RunFrames(1);
    }

    std::unique_ptr<engine::Scene> owned_;

public:
    engine::Scene& scene;
};

}  // namespace sdltest
