#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

// A scene that replaces another is held back until its pictures are made,
// however it lands in memory: built in the same storage as the old one it has
// the old one's address, and must still count as new.
class NewScene : public ::testing::Test {
protected:
    NewScene() : renderer_(context_, 64, 64, PLENKOR_TEST_DATA_DIR) {}

    engine::Scene& Build(const std::string& picture) {
        engine::Scene& scene = storage_.emplace(context_, picture);
        engine::GameObject& camera = scene.CreateGameObject("Camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::Black());
        engine::GameObject& figure = scene.CreateGameObject("Figure");
        figure.AddComponent<engine::SpriteRenderer>().SetSprite(SolidSprite(picture, {4.0f, 4.0f}));
        scene.Activate();
        return scene;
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

}  // namespace
}  // namespace sdltest
