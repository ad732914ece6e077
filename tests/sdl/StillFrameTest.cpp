#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

// A floor, a figure and an interface with a label and a bar: everything a
// still frame's picture depends on, each of which a test changes in turn.
class StillFrame : public ::testing::Test {
protected:
    StillFrame() : camera_(world_.AddCamera({0.0f, 0.5f}, engine::Color::Black())) {
        engine::GameObject& floorObject = world_.scene.CreateGameObject("Floor");
        floor_ = &floorObject.AddComponent<engine::Tilemap>();
        floorObject.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
        white_ = std::make_shared<engine::TileBase>(
            "white.svg", "Floor", SolidSprite("white.svg", {1.0f, 0.5f}, {0.5f, 0.0f}));
        for (int y = -2; y <= 2; ++y) {
            for (int x = -2; x <= 2; ++x) {
                floor_->SetTile({x, y, 0}, white_);
            }
        }
        figure_ = &world_.AddSprite("Figure", SolidSprite("red.svg", {0.5f, 0.5f}), {0.0f, 1.0f});
        figure_->SetSortingOrder(1);
        engine::GameObject& canvas = world_.scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas_ = &canvas;
        label_ = &world_.AddUiElement(canvas, "Label", {10.0f, 10.0f, 120.0f, 40.0f})
                      .AddComponent<engine::Text>();
        label_->SetText("0:00.0");
        bar_ = &world_.AddFilledBar(canvas, {200.0f, 10.0f, 100.0f, 20.0f}, 0.5f);
        world_.Draw();  // activates the scene, every picture at hand
    }

    // One frame as the window runs it: only a painted frame ends.
    bool Painted() {
        engine::sdl::SceneRenderer& renderer = world_.renderer.Renderer();
        const bool painted = renderer.RenderChanged(world_.scene, world_.renderer.Size());
        if (painted) {
            renderer.EndFrame();
        }
        return painted;
    }

    RenderWorld world_;
    engine::Camera& camera_;
    engine::Tilemap* floor_ = nullptr;
    std::shared_ptr<engine::TileBase> white_;
    engine::SpriteRenderer* figure_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Image* bar_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
};

// A still frame paints nothing, but its time is not lost: the pictures of a
// zoom the scene plans are made then, so the cut to it makes none.
TEST_F(StillFrame, AStillFrameMakesThePicturesOfAPlannedZoom) {
    engine::sdl::TextureCache& textures = world_.renderer.Renderer().Textures();
    textures.SetBudget({.milliseconds = 1000.0, .atLeast = 8, .workMilliseconds = 1000.0});
    for (int frame = 0; frame < 3 && Painted(); ++frame) {
    }
    ASSERT_FALSE(Painted());
    const size_t shown = textures.RasterCount();
    auto& planner = world_.scene.CreateGameObject("Planner").AddComponent<engine::VirtualCamera>();
    planner.SetCameraDistance(camera_.Distance());
    planner.SetFieldOfView(camera_.FieldOfView());
    planner.PlanFieldOfView(camera_.FieldOfView() * 0.7f);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(Painted()) << "the plan changed nothing on screen";
    }
    // The floor's tile and the figure, at the planned zoom.
    EXPECT_EQ(textures.RasterCount(), shown + 2);
    camera_.SetFieldOfView(camera_.FieldOfView() * 0.7f);
    EXPECT_TRUE(Painted());
    EXPECT_EQ(textures.RasterCount(), shown + 2) << "the cut made a picture";
}

// Each change to what the frame shows paints it once; the same scene again
// does not, until the next change.
TEST_F(StillFrame, OnlyAChangeToWhatItShowsPaintsItAgain) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the figure moves",
         [&] {
             figure_->GetTransform().SetPosition({0.25f, 1.0f, 0.0f});
         }},
        {"the figure is tinted",
         [&] {
             figure_->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
         }},
        {"the figure is mirrored", [&] { figure_->SetFlipX(true); }},
        {"the figure turns", [&] { figure_->GetTransform().SetLocalRotation(30.0f); }},
        {"the figure is mirrored and stands straight",
         [&] {
             figure_->SetFlipX(true);
             figure_->GetTransform().SetLocalRotation(0.0f);
         }},
        {"the mirrored figure moves",
         [&] {
             figure_->GetTransform().SetPosition({-0.1f, 1.0f, 0.0f});
         }},
        {"the figure grows",
         [&] {
             figure_->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
         }},
        {"the figure shows another picture",
         [&] {
             figure_->SetSprite(SolidSprite("blue.svg", {0.5f, 0.5f}));
         }},
        {"the figure is hidden", [&] { figure_->SetEnabled(false); }},
        {"a floor tile goes",
         [&] {
             floor_->SetTile({1, 1, 0}, nullptr);
         }},
        {"the camera moves",
         [&] {
             camera_.GetTransform().SetPosition({0.5f, 0.5f, -10.0f});
         }},
        {"the camera zooms", [&] { camera_.SetFieldOfView(camera_.FieldOfView() * 0.9f); }},
        {"the background changes", [&] { camera_.SetBackgroundColor(engine::Color::White()); }},
        {"the label's text changes", [&] { label_->SetText("0:00.1"); }},
        {"the bar fills", [&] { bar_->SetFillAmount(0.75f); }},
        {"the bar's colour changes",
         [&] {
             bar_->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
         }},
    };
    EXPECT_TRUE(Painted());
    for (const Change& change : changes) {
        EXPECT_FALSE(Painted()) << "before: " << change.what;
        change.apply();
        // A zoom is drawn from stand-ins first: painted until it is sharp.
        int paints = 0;
        while (Painted() && paints < 20) {
            ++paints;
        }
        EXPECT_GE(paints, 1) << change.what;
        EXPECT_LT(paints, 20) << change.what;
    }
    // The window was uncovered: its picture has to be painted again.
    world_.renderer.Renderer().ForgetLastFrame();
    EXPECT_TRUE(Painted());
    EXPECT_FALSE(Painted());
}

// Components that set their interface every frame (a clock, a star bar) to
// what it already shows do not make the frame new.
TEST_F(StillFrame, SettingWhatIsAlreadyShownPaintsNothing) {
    ASSERT_TRUE(Painted());
    label_->SetText("0:00.0");
    bar_->SetFillAmount(0.5f);
    bar_->SetSprite(bar_->GetSprite());
    bar_->SetType(engine::Image::Type::Filled);
    label_->SetFontSize(label_->FontSize());
    EXPECT_FALSE(Painted());
}

// What a still frame leaves on the output is the last picture painted.
TEST_F(StillFrame, TheOutputKeepsTheLastPicture) {
    ASSERT_TRUE(Painted());
    const engine::sdl::Image painted = world_.renderer.ReadPixels();
    ASSERT_FALSE(Painted());
    EXPECT_EQ(world_.renderer.ReadPixels().Pixels(), painted.Pixels());
    const auto [x, y] = world_.PixelOf(camera_, {0.0f, 1.0f});
    EXPECT_TRUE(PixelIs(painted, x, y, kRed));
}

// A frame that changed in places is painted only there, and the picture is
// the one a whole frame paints: the pixels a figure left, the ones it now
// covers, a text grown longer than its box, a bar's new fill.
TEST_F(StillFrame, AFramePaintedWhereItChangedIsTheWholePicture) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the figure moves a little",
         [&] {
             figure_->GetTransform().SetPosition({0.1f, 1.05f, 0.0f});
         }},
        {"the figure turns", [&] { figure_->GetTransform().SetLocalRotation(30.0f); }},
        {"the figure is mirrored and stands straight",
         [&] {
             figure_->SetFlipX(true);
             figure_->GetTransform().SetLocalRotation(0.0f);
         }},
        {"the mirrored figure moves",
         [&] {
             figure_->GetTransform().SetPosition({-0.1f, 1.0f, 0.0f});
         }},
        {"the figure is tinted",
         [&] {
             figure_->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
         }},
        {"the figure is hidden", [&] { figure_->SetEnabled(false); }},
        {"the figure comes back", [&] { figure_->SetEnabled(true); }},
        {"the label outgrows its box", [&] { label_->SetText("0:00.0 and a good deal more"); }},
        {"the label shrinks again", [&] { label_->SetText("1"); }},
        {"the bar fills", [&] { bar_->SetFillAmount(0.9f); }},
        {"the bar empties", [&] { bar_->SetFillAmount(0.1f); }},
    };
    engine::sdl::HeadlessRenderer whole(world_.context, world_.renderer.Size().width,
                                        world_.renderer.Size().height, PLENKOR_TEST_DATA_DIR);
    ASSERT_TRUE(Painted());
    for (const Change& change : changes) {
        change.apply();
        ASSERT_TRUE(Painted()) << change.what;
        const auto& areas = world_.renderer.Renderer().LastChangedAreas();
        ASSERT_TRUE(areas.has_value()) << change.what << ": painted whole";
        int64_t painted = 0;
        for (const engine::sdl::PixelRect& area : *areas) {
            painted += int64_t{area.w} * area.h;
        }
        EXPECT_LT(painted * 4, int64_t{320} * 180) << change.what << ": most of the frame";
        whole.Render(world_.scene);
        EXPECT_EQ(DifferingPixels(world_.renderer.ReadPixels(), whole.ReadPixels()), 0)
            << change.what;
    }
}

// Interface pictures the frame meets for the first time are made after it
// was painted and then painted again in their places only: the picture has
// to be the one a whole frame paints, wherever they lie and however many.
TEST_F(StillFrame, NewInterfacePicturesArePaintedAgainWhereTheyGo) {
    struct Case {
        const char* what;
        const char* file;
        std::vector<engine::Rect> places;
        bool cameraMoves;
    };
    const Case cases[] = {
        {"one picture", "blue.svg", {{40.0f, 60.0f, 50.0f, 30.0f}}, false},
        {"a picture over the figure and the floor",
         "dim.svg",
         {{100.0f, 40.0f, 120.0f, 90.0f}},
         false},
        {"more pictures than places painted apart",
         "frame.svg",
         {{5.0f, 5.0f, 20.0f, 20.0f},
          {60.0f, 100.0f, 24.0f, 24.0f},
          {150.0f, 20.0f, 28.0f, 28.0f},
          {250.0f, 120.0f, 32.0f, 32.0f},
          {280.0f, 10.0f, 36.0f, 36.0f}},
         false},
        {"a picture while the camera moves", "dim-long.svg", {{20.0f, 90.0f, 70.0f, 60.0f}}, true},
    };
    engine::sdl::HeadlessRenderer whole(world_.context, world_.renderer.Size().width,
                                        world_.renderer.Size().height, PLENKOR_TEST_DATA_DIR);
    ASSERT_TRUE(Painted());
    for (const Case& c : cases) {
        for (const engine::Rect& place : c.places) {
            auto& image =
                world_.AddUiElement(*canvas_, c.file, place).AddComponent<engine::Image>();
            image.SetSprite(SolidSprite(c.file, {1.0f, 1.0f}));
        }
        if (c.cameraMoves) {
            camera_.GetTransform().SetPosition({0.3f, 0.6f, -10.0f});
        }
        ASSERT_TRUE(Painted()) << c.what;
        whole.Render(world_.scene);
        EXPECT_EQ(DifferingPixels(world_.renderer.ReadPixels(), whole.ReadPixels()), 0) << c.what;
        EXPECT_FALSE(Painted()) << c.what << ": the frame was left incomplete";
    }
}

}  // namespace
}  // namespace sdltest
