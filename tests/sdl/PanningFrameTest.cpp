/*
 * Pans a camera over a small scene and checks that frames built from the previous picture equal
 * frames painted from nothing. The fixture builds the scene and draws it once, keeping handles to
 * the objects that change later. The test then runs a list of steps: each pans, changes the scene,
 * shows one frame through the renderer under test, and has a second renderer paint the same scene
 * whole for a pixel comparison. Steps share one scene and one camera, so each starts from what the
 * earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Vector2;

// A camera over a floor of overlapping tiles with holes, shelves standing
// still, a walker, a turned and a mirrored figure, and an interface: all a
// pan carries along or must paint again.
class PanningFrame : public ::testing::Test {
protected:
    PanningFrame() : camera_(world_.AddCamera({0.0f, 0.0f}, {0.1f, 0.1f, 0.3f, 1.0f})) {
        engine::GameObject& floorObject = world_.scene.CreateGameObject("Floor");
        auto& floor = floorObject.AddComponent<engine::Tilemap>();
        floorObject.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
        tiles_ = {OverlappingTile("corners.svg"), OverlappingTile("frame.svg"),
                  OverlappingTile("green.svg")};
        for (int y = -12; y <= 12; ++y) {
            for (int x = -12; x <= 12; ++x) {
                if ((x * 7 + y * 3) % 5 != 0) {
                    // The lowest x + y is -24, so adding 24 keeps the index from going negative:
                    // cell (-12, -11) gives 1 % 3 = 1, the frame tile.
                    floor.SetTile({x, y, 0}, tiles_[static_cast<size_t>((x + y + 24) % 3)]);
                }
            }
        }
        // Middles at x = -1.5, -0.5, 0.5 and 1.5 with a width of 0.6 leave gaps of 0.4 units
        // between the shelves.
        for (int i = 0; i < 4; ++i) {
            world_
                .AddSprite("Shelf", SolidSprite("frame.svg", {0.6f, 1.0f}, {0.5f, 0.0f}),
                           {-1.5f + static_cast<float>(i), 0.3f})
                .SetSortingOrder(1);
        }
        walker_ = &world_.AddSprite("Walker", SolidSprite("red.svg", {0.4f, 0.7f}, {0.5f, 0.0f}),
                                    {-1.0f, -0.8f});
        walker_->SetSortingOrder(1);
        turned_ =
            &world_.AddSprite("Turned", SolidSprite("corners.svg", {0.5f, 0.5f}), {1.2f, -0.4f});
        turned_->SetSortingOrder(1);
        turned_->GetTransform().SetLocalRotation(25.0f);
        mirrored_ = &world_.AddSprite(
            "Mirrored", SolidSprite("corners.svg", {0.7f, 0.4f}, {0.2f, 0.1f}), {0.2f, -1.2f});
        mirrored_->SetSortingOrder(1);
        mirrored_->SetFlipX(true);
        engine::GameObject& canvas = world_.scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        label_ = &world_.AddUiElement(canvas, "Label", {10.0f, 130.0f, 120.0f, 40.0f})
                      .AddComponent<engine::Text>();
        label_->SetText("Play");
        bar_ = &world_.AddFilledBar(canvas, {200.0f, 10.0f, 100.0f, 20.0f}, 0.5f);
        world_.Draw();  // activates the scene, every picture at hand
    }

    // Uses PanByPixels' default screen of 320 by 180, which is also RenderWorld's default size;
    // the two must agree for these to be output pixels.
    void Pan(Vector2 pixels) { PanByPixels(camera_, pixels); }

    // Must stay declared before camera_, whose initialiser calls into it.
    RenderWorld world_;
    engine::Camera& camera_;
    std::vector<std::shared_ptr<engine::TileBase>> tiles_;
    // These pointers don't own anything: the objects belong to the scene.
    engine::SpriteRenderer* walker_ = nullptr;
    engine::SpriteRenderer* turned_ = nullptr;
    engine::SpriteRenderer* mirrored_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Image* bar_ = nullptr;
};

// Frame after frame of a pan (whole and part pixels, every direction), with
// figures moving, turning and mirroring and the interface changing: the
// picture moved along and painted in places is the one a whole frame paints.
TEST_F(PanningFrame, APictureMovedAlongIsTheWholePicture) {
    struct Step {
        const char* what;
        Vector2 pan;  // output pixels
        std::function<void()> change;
        // The value LastFrameScrolled must give after the step; it is false for the two steps
        // without a pan and for the jump of 900 by 400, larger than the output.
        bool movesAlong = true;
    };
    // Order matters, as pans and changes add up: after the first two steps the camera stands 1
    // pixel right of and 4 above its start.
    const Step steps[] = {
        {"a pan right", {3.0f, 0.0f}, [] {}},
        {"a pan up and left", {-2.0f, 4.0f}, [] {}},
        {"a pan of part pixels", {2.6f, -1.7f}, [] {}},
        {"the walker walks on",
         {-1.4f, 0.8f},
         [&] {
             WalkBy(*walker_, {0.05f, 0.03f});
         }},
        {"the turned figure turns further",
         {0.0f, -3.0f},
         [&] { turned_->GetTransform().SetLocalRotation(40.0f); }},
        {"the mirrored figure turns round", {5.0f, 2.0f}, [&] { mirrored_->SetFlipX(false); }},
        {"the label changes", {-4.0f, -4.0f}, [&] { label_->SetText("Play on"); }},
        {"the bar fills and the walker goes",
         {1.0f, 1.0f},
         [&] {
             bar_->SetFillAmount(0.8f);
             walker_->SetEnabled(false);
         }},
        {"the walker comes back elsewhere",
         {-3.3f, 0.4f},
         [&] {
             // Enabled and moved before the next frame is shown, so the walker is never seen again
             // at its old place.
             walker_->SetEnabled(true);
             WalkBy(*walker_, {0.6f, 0.5f});
         }},
        {"the walker goes behind the shelves",
         {2.0f, -2.0f},
         [&] {
             // Takes the walker from (-0.35, -0.27) to (-0.35, 0.93), where it overlaps the shelf
             // at x = -0.5, so their painting order shows.
             WalkBy(*walker_, {0.0f, 1.2f});
         }},
        {"the walker is put in front of them where it stands",
         {0.0f, 0.0f},
         [&] { walker_->SetSortingOrder(2); },
         false},
        {"and behind them again during a pan", {-2.0f, 1.0f}, [&] { walker_->SetSortingOrder(1); }},
        {"and comes out again while the camera stands",
         {0.0f, 0.0f},
         [&] {
             WalkBy(*walker_, {0.1f, -1.0f});
         },
         false},
        {"a long way", {100.0f, 0.0f}, [] {}},
        {"and on past the cached scenery", {100.0f, 0.0f}, [] {}},
        {"a jump further than the output", {900.0f, 400.0f}, [] {}, false},
        {"and back a little", {-6.0f, 3.0f}, [] {}},
    };
    engine::sdl::HeadlessRenderer whole(world_.context, world_.renderer.Size().width,
                                        world_.renderer.Size().height, PLENKOR_TEST_DATA_DIR);
    engine::sdl::SceneRenderer& renderer = world_.renderer.Renderer();
    // Gives the first pan a shown frame to start from.
    ASSERT_TRUE(world_.ShowFrame());
    for (const Step& step : steps) {
        Pan(step.pan);
        step.change();
        ASSERT_TRUE(world_.ShowFrame()) << step.what;
        EXPECT_EQ(renderer.LastFrameScrolled(), step.movesAlong) << step.what;
        // Render does not run the frame loop, so the scene is just as ShowFrame left it.
        whole.Render(world_.scene);
        const engine::sdl::Image got = world_.renderer.ReadPixels();
        const engine::sdl::Image want = whole.ReadPixels();
        int differing = 0;
        for (int y = 0; y < want.Height(); ++y) {
            for (int x = 0; x < want.Width(); ++x) {
                // With tolerance 0, a difference of one in red, green or blue counts; Near leaves
                // alpha out.
                differing += Near(got.At(x, y), want.At(x, y), 0) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << step.what;
    }
}

}  // namespace
}  // namespace sdltest
