#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Vector2;

constexpr Vector2 kScreen{320.0f, 180.0f};
// The camera's scenery picture: 192 pixels around the 320x180 view.
constexpr int64_t kPictureWidth = 320 + 2 * 192;
constexpr int64_t kPictureHeight = 180 + 2 * 192;

// A floor of overlapping tiles in several pictures (one with sharp inner
// corners, so a tile one pixel off shows, and holes where the background
// shows), seen by one camera whose scenery picture is painted in bands of
// at most `partPixels` a frame.
struct Floor {
    explicit Floor(int64_t partPixels) {
        camera = &world.AddCamera({0.0f, 0.0f}, {0.1f, 0.1f, 0.3f, 1.0f});
        world.AddHoledFloor(60);
        world.renderer.Renderer().SetSceneryPartPixels(partPixels);
    }

    void Pan(Vector2 pixels) { PanByPixels(*camera, pixels, kScreen); }
    bool UsedCache() { return world.renderer.Renderer().LastCameraUsedLayerCache(); }

    RenderWorld world;
    engine::Camera* camera = nullptr;
};

// What a renderer without a scenery cache shows from this camera's place and zoom.
engine::sdl::Image Uncached(const engine::Camera& seen) {
    Floor fresh(int64_t{1} << 40);
    fresh.world.renderer.Renderer().SetLayerCacheEnabled(false);
    fresh.camera->GetTransform().SetPosition(seen.GetTransform().Position());
    fresh.camera->SetFieldOfView(seen.FieldOfView());
    fresh.world.DrawFrame();
    return fresh.world.DrawFrame();
}

struct Parts {
    const char* name;
    int64_t partPixels;
    int parts;  // frames the picture takes
};

void PrintTo(const Parts& parts, std::ostream* out) {
    *out << parts.name;
}

class SceneryInParts : public ::testing::TestWithParam<Parts> {};

// The first frame paints the view tile by tile; the picture is painted from
// the second on, a band a frame, and each frame meanwhile shows what a
// renderer without the cache shows, to the byte; the frame of its last band
// copies it.
TEST_P(SceneryInParts, EachFrameShowsWhatAWholePaintShowsUntilThePictureIsWhole) {
    const Parts& param = GetParam();
    Floor floor(param.partPixels);
    const engine::sdl::Image expected = Uncached(*floor.camera);
    for (int frame = 1; frame <= param.parts + 2; ++frame) {
        const engine::sdl::Image image = floor.world.DrawFrame();
        EXPECT_TRUE(SamePixels(image, expected)) << "frame " << frame;
        EXPECT_EQ(floor.UsedCache(), frame > param.parts) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneryInParts,
                         ::testing::Values(Parts{"AtOnce", kPictureWidth* kPictureHeight, 1},
                                           Parts{"Halves", kPictureWidth* kPictureHeight / 2, 2},
                                           Parts{"UnevenQuarters", kPictureWidth * 150, 4},
                                           Parts{"ThinBands", kPictureWidth * 40, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PanWhilePainting {
    const char* name;
    Vector2 pan;  // output pixels, every frame
    int firstCachedFrame;
};

void PrintTo(const PanWhilePainting& move, std::ostream* out) {
    *out << move.name;
}

class SceneryInPartsPanned : public ::testing::TestWithParam<PanWhilePainting> {};

// A picture under way goes on while the view stays inside it, and starts
// again where the view went when it leaves it; either way the cached frames
// equal a cacheless renderer's.
TEST_P(SceneryInPartsPanned, GoesOnWhileTheViewStaysInsideAndShowsWhatAWholePaintShows) {
    const PanWhilePainting& move = GetParam();
    Floor floor(kPictureWidth * 150);  // four bands
    floor.world.DrawFrame();
    int firstCached = 0;
    for (int frame = 2; frame <= 12 && firstCached == 0; ++frame) {
        // Pans on only while the first picture is being painted.
        if (frame <= 3) {
            floor.Pan(move.pan);
        }
        const engine::sdl::Image image = floor.world.DrawFrame();
        if (floor.UsedCache()) {
            firstCached = frame;
            EXPECT_TRUE(SamePixels(image, Uncached(*floor.camera)));
        }
    }
    EXPECT_EQ(firstCached, move.firstCachedFrame);
    floor.Pan({-40.0f, 25.0f});  // the finished picture moves along as any does
    EXPECT_TRUE(SamePixels(floor.world.DrawFrame(), Uncached(*floor.camera)));
    EXPECT_TRUE(floor.UsedCache());
}

INSTANTIATE_TEST_SUITE_P(Pans, SceneryInPartsPanned,
                         ::testing::Values(PanWhilePainting{"Still", {0.0f, 0.0f}, 5},
                                           PanWhilePainting{"WithinTheMargin", {60.0f, -50.0f}, 5},
                                           PanWhilePainting{"OutOfIt", {0.0f, 300.0f}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// While a new zoom's picture is painted, the one held stays whole: a camera
// back at its zoom copies it at once.
TEST(SceneryInPartsZoom, ThePictureHeldServesAgainWhenTheZoomGoesBack) {
    Floor floor(kPictureWidth * 150);
    for (int frame = 0; frame < 5; ++frame) {
        floor.world.DrawFrame();
    }
    ASSERT_TRUE(floor.UsedCache());
    const float fieldOfView = floor.camera->FieldOfView();
    floor.camera->SetFieldOfView(fieldOfView * 0.8f);
    // The zoom's own frame and the next scale the picture held, until the
    // new size's tiles are made; then the first band is painted.
    int frames = 0;
    for (floor.world.DrawFrame(); floor.UsedCache() && frames < 10; ++frames) {
        floor.world.DrawFrame();
    }
    ASSERT_FALSE(floor.UsedCache()) << "no band painted";
    floor.camera->SetFieldOfView(fieldOfView);
    const engine::sdl::Image image = floor.world.DrawFrame();
    EXPECT_TRUE(floor.UsedCache());
    EXPECT_TRUE(SamePixels(image, Uncached(*floor.camera)));
}

class SceneryInPartsStill : public ::testing::TestWithParam<Parts> {};

// A window's frames that show the same as the last are skipped. A view that
// stops at a new zoom first shows the old zoom's picture scaled: it is
// painted again until it shows its own tiles. Its picture is then finished
// (at once or a band a frame) by the still frames, which paint nothing on
// screen: what is there is what the picture shows.
TEST_P(SceneryInPartsStill, AStillViewEndsOnItsOwnPictureAndFinishesIt) {
    Floor floor(GetParam().partPixels);
    // A new scene (held back until its picture is whole), then a zoom of it
    // while it is on screen.
    for (const float zoom : {1.0f, 0.8f}) {
        floor.camera->SetFieldOfView(floor.camera->FieldOfView() * zoom);
        bool shownBefore = false;
        int still = 0;
        for (int frame = 0; frame < 30 && !(still > 0 && floor.UsedCache()); ++frame) {
            const bool shown = floor.world.ShowFrame();
            EXPECT_FALSE(shown && still > 0) << "painted again after a still frame, zoom " << zoom;
            still += !shown && shownBefore ? 1 : 0;
            shownBefore = shownBefore || shown;
        }
        EXPECT_TRUE(floor.UsedCache()) << "picture never finished, zoom " << zoom;
        EXPECT_TRUE(SamePixels(floor.world.renderer.ReadPixels(), Uncached(*floor.camera)))
            << "zoom " << zoom;
        EXPECT_FALSE(floor.world.ShowFrame());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneryInPartsStill,
                         ::testing::Values(Parts{"AtOnce", kPictureWidth* kPictureHeight, 1},
                                           Parts{"UnevenQuarters", kPictureWidth * 150, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdltest
