#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/TextureCache.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

// A scene that replaces another is held back until its pictures are made,
// however it lands in memory: built in the same storage as the old one it has
// the old one's address, and must still count as new.
class NewScene : public ::testing::Test {
protected:
    NewScene() : renderer_(context_, 64, 64, PLENKOR_TEST_DATA_DIR) {}

    // What a scene shows: a square figure in the middle, over a floor of
    // square tiles in one picture reaching past the view, or over the
    // background.
    struct Look {
        std::string picture;
        float size = 4.0f;    // world units
        std::string floor{};  // the tiles' picture; none when empty
    };

    engine::Scene& Build(const std::string& picture) { return Build(Look{picture}); }

    engine::Scene& Build(const Look& look) {
        engine::Scene& scene = storage_.emplace(context_, look.picture);
        engine::GameObject& camera = scene.CreateGameObject("Camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::Black());
        if (!look.floor.empty()) {
            engine::GameObject& object = scene.CreateGameObject("Floor");
            auto& floor = object.AddComponent<engine::Tilemap>();
            object.AddComponent<engine::TilemapRenderer>().SetSortingOrder(-1);
            const auto tile = std::make_shared<engine::TileBase>(
                look.floor, "Floor", SolidSprite(look.floor, {1.0f, 1.0f}, {0.5f, 0.0f}));
            for (int y = -12; y <= 12; ++y) {
                for (int x = -12; x <= 12; ++x) {
                    floor.SetTile({x, y, 0}, tile);
                }
            }
        }
        engine::GameObject& figure = scene.CreateGameObject("Figure");
        figure.AddComponent<engine::SpriteRenderer>().SetSprite(
            SolidSprite(look.picture, {look.size, look.size}));
        scene.Activate();
        return scene;
    }

    // Shows the scene's frames until one is shown (20 at most); how many it took.
    int ShowFirst(engine::Scene& scene) {
        int frames = 1;
        while (!Show(scene) && frames < 20) {
            ++frames;
        }
        return frames;
    }

    bool Show(engine::Scene& scene) {
        engine::sdl::SceneRenderer& renderer = renderer_.Renderer();
        const bool shown = renderer.RenderChanged(scene, renderer_.Size());
        if (shown) {
            renderer.EndFrame();
        }
        return shown;
    }

    engine::Context context_;
    engine::sdl::HeadlessRenderer renderer_;
    std::optional<engine::Scene> storage_;
};

TEST_F(NewScene, OneBuiltWhereTheOldOneStoodIsHeldBackToo) {
    engine::Scene* old = &Build("red.svg");
    for (int frame = 0; frame < 20 && !Show(*old); ++frame) {
    }
    ASSERT_TRUE(PixelIs(renderer_.ReadPixels(), 32, 32, kRed));

    storage_.reset();
    engine::Scene& next = Build("blue.svg");
    ASSERT_EQ(&next, old);
    // No time at all for a new scene's pictures: its frames wait for them.
    renderer_.Renderer().Textures().SetBudget(
        {.milliseconds = 0.0, .atLeast = 0, .heldMilliseconds = 0.0});
    EXPECT_FALSE(Show(next)) << "a frame without its pictures would be shown";
    EXPECT_TRUE(renderer_.Renderer().LastFrameHeldBack()) << "the window would wait for nothing";

    // Held back a few frames at most, then shown whole.
    int frames = 1;
    while (!Show(next) && frames < 20) {
        ++frames;
    }
    EXPECT_LE(frames, 13);
    EXPECT_FALSE(renderer_.Renderer().LastFrameHeldBack());
    EXPECT_TRUE(PixelIs(renderer_.ReadPixels(), 32, 32, kBlue));
}

// The first frame a new scene shows is whole: no picture scaled from a size
// the old scene drew it at (made exact in the frame after, and the whole
// frame painted again), and its scenery taken from its cache, not painted
// tile by tile and then again into the cache over the next frames. The
// frame after it has nothing left to paint. A cache the old scene's camera
// leaves behind shows nothing of the old floor.
TEST_F(NewScene, IsShownOnlyOnceItsPicturesAreExactAndItsSceneryCached) {
    struct Case {
        const char* name;
        Look old;
        Look next;
    };
    const std::vector<Case> cases = {
        {"a picture the old scene showed at another size", {"red.svg"}, {"red.svg", 2.0f}},
        {"a tiled floor", {"red.svg"}, {"blue.svg", 4.0f, "green.svg"}},
        {"the old scene's floor and picture at other sizes",
         {"blue.svg", 4.0f, "green.svg"},
         {"blue.svg", 2.0f, "green.svg"}},
        {"another floor where the old scene had one",
         {"blue.svg", 4.0f, "red.svg"},
         {"blue.svg", 4.0f, "green.svg"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        storage_.reset();
        ShowFirst(Build(test.old));
        storage_.reset();
        engine::Scene& next = Build(test.next);
        EXPECT_LE(ShowFirst(next), 13) << "held back beyond the most held frames";
        EXPECT_EQ(renderer_.Renderer().LastCameraUsedLayerCache(), !test.next.floor.empty());
        EXPECT_FALSE(Show(next)) << "the first frame shown was not whole";
        const engine::sdl::Image shown = renderer_.ReadPixels();
        EXPECT_TRUE(PixelIs(shown, 32, 32, test.next.picture == "red.svg" ? kRed : kBlue));
        EXPECT_TRUE(PixelIs(shown, 2, 2, test.next.floor.empty() ? kBlack : kGreen));
    }
}

// A scene about to be replaced (a load under way behind its loading screen)
// makes nothing for the zooms it plans, in frames that paint and in still
// ones alike; once it stays, it does.
TEST(LeavingScene, MakesNoPicturesAheadUntilItStays) {
    for (const bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "a moving figure" : "a still frame");
        RenderWorld world;
        engine::Camera& camera = world.AddCamera({0.0f, 0.5f}, engine::Color::Black());
        engine::sdl::SceneRenderer& renderer = world.renderer.Renderer();
        // Budgets far above a picture's cost, also under a sanitizer on a busy
        // machine: only the leaving may keep the planned zoom from being made.
        renderer.Textures().SetBudget(
            {.milliseconds = 1000.0, .atLeast = 8, .workMilliseconds = 1000.0});
        auto& planner =
            world.scene.CreateGameObject("Planner").AddComponent<engine::VirtualCamera>();
        planner.SetCameraDistance(camera.Distance());
        planner.SetFieldOfView(camera.FieldOfView());
        planner.PlanFieldOfView(camera.FieldOfView() * 0.7f);
        engine::SpriteRenderer& figure =
            world.AddSprite("Figure", SolidSprite("red.svg", {0.4f, 0.4f}), {0.0f, 0.5f});
        while (!world.ShowFrame()) {
        }
        const size_t shown = renderer.Textures().RasterCount();
        const auto frames = [&] {
            for (int frame = 1; frame <= 4; ++frame) {
                if (moving) {
                    const float x = 0.01f * static_cast<float>(frame % 2);
                    figure.GetTransform().SetPosition({x, 0.5f, 0.0f});
                }
                world.ShowFrame();
            }
        };
        renderer.SetSceneLeaving(true);
        frames();
        EXPECT_EQ(renderer.Textures().RasterCount(), shown) << "made ahead for a scene that goes";
        renderer.SetSceneLeaving(false);
        frames();
        EXPECT_GT(renderer.Textures().RasterCount(), shown) << "the planned zoom was not made";
    }
}

}  // namespace
}  // namespace sdltest
