#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/TextureCache.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Vector2;

constexpr Vector2 kScreen{320.0f, 180.0f};

// A floor of overlapping tiles in several pictures (one with sharp inner
// corners, so a tile one pixel off shows), seen by one camera.
struct Shop {
    explicit Shop(const std::string& farTile = "blue.svg") {
        camera = &world.AddCamera({0.0f, 0.0f}, {0.1f, 0.1f, 0.3f, 1.0f});
        floor = &world.AddHoledFloor(90);
        // Only to the right of the first frame's cached area (which reaches
        // 352 pixels from the middle).
        const auto far = OverlappingTile(farTile);
        const float ppu = PixelsPerUnit();
        for (int y = -90; y <= 90; ++y) {
            for (int x = -90; x <= 90; ++x) {
                const engine::Vector3 at = floor->CellToWorld({x, y, 0});
                if (at.x * ppu > kFarFrom && at.x * ppu < kFarTo && std::fabs(at.y * ppu) < 30.0f) {
                    floor->SetTile({x, y, 0}, far);
                }
            }
        }
    }
    static constexpr float kFarFrom = 420.0f;
    static constexpr float kFarTo = 480.0f;

    float PixelsPerUnit() const { return camera->PixelsPerUnit(kScreen); }
    // Moves the camera by whole output pixels.
    void Pan(Vector2 pixels) { PanByPixels(*camera, pixels, kScreen); }

    RenderWorld world;
    engine::Camera* camera = nullptr;
    engine::Tilemap* floor = nullptr;
};

// What a renderer that never saw the shop before shows of it from this
// camera's place and zoom, its scenery cached.
engine::sdl::Image FreshFrame(const engine::Camera& seen, size_t* picturesCached = nullptr) {
    Shop fresh;
    fresh.camera->GetTransform().SetPosition(seen.GetTransform().Position());
    fresh.camera->SetFieldOfView(seen.FieldOfView());
    fresh.world.Draw();
    engine::sdl::Image image = fresh.world.Draw();
    EXPECT_TRUE(fresh.world.renderer.Renderer().LastCameraUsedLayerCache());
    if (picturesCached != nullptr) {
        *picturesCached = fresh.world.renderer.Renderer().LastWorldCount();
    }
    return image;
}

struct CameraMove {
    const char* name;
    std::vector<Vector2> pans;  // output pixels, one a frame
    float fieldOfView = 0.0f;   // if not 0, set before the pans
    bool kept = true;           // the cached picture moves instead of being painted again
};

void PrintTo(const CameraMove& move, std::ostream* out) {
    *out << move.name;
}

class PanningScenery : public ::testing::TestWithParam<CameraMove> {};

// The cache is 192 pixels wider than the view on every side: each pan here
// leaves it.
TEST_P(PanningScenery, FrameAfterTheMoveIsTheFrameOfARendererWithoutHistory) {
    const CameraMove& move = GetParam();
    Shop shop;
    shop.world.Draw();
    shop.world.Draw();
    ASSERT_TRUE(shop.world.renderer.Renderer().LastCameraUsedLayerCache());
    if (move.fieldOfView != 0.0f) {
        shop.camera->SetFieldOfView(move.fieldOfView);
        shop.world.Draw();  // the zoom's own frame paints what it shows
        shop.world.Draw();
    }
    engine::sdl::Image image;
    std::vector<std::pair<size_t, float>> paintedAndExposed;
    for (const Vector2 pan : move.pans) {
        shop.Pan(pan);
        image = shop.world.Draw();
        EXPECT_TRUE(shop.world.renderer.Renderer().LastCameraUsedLayerCache());
        // Of the cached picture (192 pixels around the view), the part the pan brings in.
        const float width = kScreen.x + 2.0f * 192.0f;
        const float height = kScreen.y + 2.0f * 192.0f;
        const float kept = std::max(0.0f, width - std::fabs(pan.x)) *
                           std::max(0.0f, height - std::fabs(pan.y)) / (width * height);
        paintedAndExposed.emplace_back(shop.world.renderer.Renderer().LastWorldCount(),
                                       1.0f - kept);
    }
    size_t wholeCache = 0;
    EXPECT_TRUE(SamePixels(image, FreshFrame(*shop.camera, &wholeCache)));
    // Only the strips that came in were painted (a whole cache paints every
    // tile), give or take the tiles across their edges.
    if (move.kept) {
        for (const auto& [painted, exposed] : paintedAndExposed) {
            EXPECT_LE(static_cast<float>(painted),
                      (exposed + 0.1f) * static_cast<float>(wholeCache))
                << painted << " pictures of " << wholeCache;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PanningScenery,
    ::testing::Values(CameraMove{"Right", {{200.0f, 0.0f}}}, CameraMove{"Left", {{-200.0f, 0.0f}}},
                      CameraMove{"Up", {{0.0f, 200.0f}}}, CameraMove{"Down", {{0.0f, -200.0f}}},
                      CameraMove{"Diagonal", {{230.0f, -210.0f}}},
                      CameraMove{"OnAndOn", {{200.0f, 30.0f}, {210.0f, 10.0f}, {195.0f, -40.0f}}},
                      CameraMove{"ThereAndBack", {{250.0f, 100.0f}, {-500.0f, -200.0f}}},
                      CameraMove{"JumpBeyondTheCache", {{3000.0f, -900.0f}}, 0.0f, false},
                      CameraMove{"AfterAZoom", {{0.0f, 0.0f}, {-220.0f, 90.0f}}, 40.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A tile of a strip that is still to be made keeps the picture where it was
// (a strip with a hole would stay in the cache); once made, the moved
// picture shows it.
TEST(PanningSceneryMissingTile, WaitsForItThenShowsItWhereAWholePaintWould) {
    Shop shop("white.svg");
    for (int frame = 0; frame < 20; ++frame) {
        shop.world.DrawFrame();
    }
    engine::sdl::TextureCache& textures = shop.world.renderer.Renderer().Textures();
    const engine::sdl::TextureCache::Budget budget = textures.GetBudget();
    textures.SetBudget({.milliseconds = 0.0, .atLeast = 0, .heldMilliseconds = 0.0});
    shop.Pan({200.0f, 0.0f});  // brings the white tiles into the cache, not the view
    for (int frame = 0; frame < 3; ++frame) {
        shop.world.DrawFrame();
    }
    textures.SetBudget(budget);
    engine::sdl::Image image;
    for (int frame = 0; frame < 20; ++frame) {
        image = shop.world.DrawFrame();
    }
    // Into the view, within the cached area: painted over from the cache as it stands.
    shop.Pan({150.0f, 0.0f});
    image = shop.world.Draw();
    EXPECT_TRUE(shop.world.renderer.Renderer().LastCameraUsedLayerCache());
    const float middle = (Shop::kFarFrom + Shop::kFarTo) / 2.0f / shop.PixelsPerUnit();
    const auto [x, y] = shop.world.PixelOf(*shop.camera, {middle, 0.3f});
    EXPECT_TRUE(PixelIs(image, x, y, kWhite));
    Shop fresh("white.svg");
    fresh.camera->GetTransform().SetPosition(shop.camera->GetTransform().Position());
    fresh.world.Draw();
    EXPECT_TRUE(SamePixels(image, fresh.world.Draw()));
}

}  // namespace
}  // namespace sdltest
