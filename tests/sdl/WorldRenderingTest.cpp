#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Vector2;

struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    float CentreX() const { return (left + right + 1) * 0.5f; }
    float CentreY() const { return (top + bottom + 1) * 0.5f; }
};

std::optional<Box> BoundsOf(const engine::sdl::Image& image, Rgba8 colour) {
    std::optional<Box> box;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (!Near(image.At(x, y), colour, 40)) {
                continue;
            }
            if (!box) {
                box = Box{x, y, x, y};
            }
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x);
            box->top = std::min(box->top, y);
            box->bottom = std::max(box->bottom, y);
        }
    }
    return box;
}

struct PlacementCase {
    const char* name;
    Vector2 camera;
    float fieldOfView;
    Vector2 sprite;
};

class SpritePlacement : public ::testing::TestWithParam<PlacementCase> {};

// The picture lands where the camera maps its world position, for a camera
// that moved and one that zoomed in; and nothing is drawn where it is not.
TEST_P(SpritePlacement, SpriteIsDrawnAtTheScreenPositionOfItsWorldPosition) {
    const PlacementCase& c = GetParam();
    RenderWorld world;
    engine::Camera& camera = world.AddCamera(c.camera, engine::Color::Black());
    camera.SetFieldOfView(c.fieldOfView);
    world.AddSprite("Shopper", SolidSprite("red.svg", {0.5f, 0.5f}), c.sprite);
    const engine::sdl::Image image = world.Draw();

    const auto [x, y] = world.PixelOf(camera, c.sprite);
    EXPECT_TRUE(PixelIs(image, x, y, kRed));
    const std::optional<Box> box = BoundsOf(image, kRed);
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->CentreX(), x, 1.5f);
    EXPECT_NEAR(box->CentreY(), y, 1.5f);
    // The size follows the zoom: half a unit at this camera's pixels per unit.
    const float expectedSize = 0.5f * camera.PixelsPerUnit({320.0f, 180.0f});
    EXPECT_NEAR(box->right - box->left + 1, expectedSize, 1.5f);
    // The mirror image of the position (a flipped axis would put it there) stays empty.
    const Vector2 mirror{2.0f * c.camera.x - c.sprite.x, 2.0f * c.camera.y - c.sprite.y};
    const auto [mx, my] = world.PixelOf(camera, mirror);
    EXPECT_TRUE(PixelIs(image, mx, my, kBlack));
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, SpritePlacement,
    ::testing::Values(PlacementCase{"CameraAtOrigin", {0.0f, 0.0f}, 25.0f, {1.0f, 0.5f}},
                      PlacementCase{"CameraMoved", {3.0f, -2.0f}, 25.0f, {2.0f, -1.5f}},
                      PlacementCase{"ZoomedIn", {0.0f, 0.0f}, 15.0f, {-0.8f, -0.3f}}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure's picture is mostly empty margin; only the pixels that show are
// copied, and a mirrored figure is drawn from a mirrored copy of its raster.
// Whichever way it is mirrored, every part lands mirrored about its middle,
// the margins stay the background, and a frame painted again (the mirrored
// copy at hand) is the same picture.
TEST(MirroredFigure, ShowsEachPartMirroredAboutItsMiddle) {
    struct Case {
        const char* name;
        bool flipX;
        bool flipY;
    };
    const Case cases[] = {
        {"as drawn", false, false},
        {"mirrored left to right", true, false},
        {"upside down", false, true},
        {"both", true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RenderWorld world;
        engine::Camera& camera = world.AddCamera({0.0f, 0.0f}, engine::Color::Black());
        engine::SpriteRenderer& figure =
            world.AddSprite("Figure", SolidSprite("corners.svg", {2.0f, 2.0f}), {0.0f, 0.0f});
        figure.SetFlipX(test.flipX);
        figure.SetFlipY(test.flipY);
        // Picture pixels 8..24 are red and 40..48 blue (of 64, y down): in
        // world units from the middle of a two-unit figure, y up.
        const float sideX = test.flipX ? -1.0f : 1.0f;
        const float sideY = test.flipY ? -1.0f : 1.0f;
        const engine::Vector2 red{-0.5f * sideX, 0.5f * sideY};
        const engine::Vector2 blue{0.375f * sideX, -0.375f * sideY};
        const engine::Vector2 margins[] = {
            {0.0f, 0.0f}, {0.5f * sideX, 0.5f * sideY}, {-0.5f * sideX, -0.5f * sideY}};
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame == 0 ? "first frame" : "painted again");
            const engine::sdl::Image image = frame == 0 ? world.Draw() : world.DrawFrame();
            const auto [rx, ry] = world.PixelOf(camera, red);
            EXPECT_TRUE(PixelIs(image, rx, ry, kRed));
            const auto [bx, by] = world.PixelOf(camera, blue);
            EXPECT_TRUE(PixelIs(image, bx, by, kBlue));
            for (const engine::Vector2 margin : margins) {
                const auto [mx, my] = world.PixelOf(camera, margin);
                EXPECT_TRUE(PixelIs(image, mx, my, kBlack)) << margin.x << ", " << margin.y;
            }
        }
    }
}

// A camera paints every pixel of its viewport, so a frame it covers whole
// is not cleared first; what no camera covers is cleared black, also after
// a figure painted there in the frame before has gone.
TEST(Viewports, WhatNoCameraCoversIsBlackAgain) {
    struct Case {
        const char* name;
        engine::Rect viewport;
        engine::Vector2 probe;  // of the picture, 0..1 from the upper left
        Rgba8 expected;
    };
    const Case cases[] = {
        {"one camera covers all", {0.0f, 0.0f, 1.0f, 1.0f}, {0.9f, 0.5f}, {0, 102, 0, 255}},
        {"the left half only", {0.0f, 0.0f, 0.5f, 1.0f}, {0.9f, 0.5f}, kBlack},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RenderWorld world;
        engine::Camera& wide = world.AddCamera({0.0f, 0.0f}, {0.0f, 0.4f, 0.0f, 1.0f});
        engine::SpriteRenderer& everywhere =
            world.AddSprite("Everywhere", SolidSprite("white.svg", {30.0f, 30.0f}), {0.0f, 0.0f});
        world.Draw();
        everywhere.SetEnabled(false);
        wide.SetViewportRect(test.viewport);
        const engine::sdl::Image image = world.Draw();
        const int x = static_cast<int>(test.probe.x * image.Width());
        const int y = static_cast<int>(test.probe.y * image.Height());
        EXPECT_TRUE(PixelIs(image, x, y, test.expected));
    }
}

// A shelf is one tall tile of a tilemap; a figure stands in front of it (a
// lower standing point) or behind it (a higher one), in the same layer. The
// first frame paints everything in order; later ones paint figures over the
// cached scenery and the tiles in front of them again: both must agree.
class DepthOrder : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        world_.renderer.Renderer().SetLayerCacheEnabled(GetParam());
        camera_ = &world_.AddCamera({0.0f, 0.6f}, engine::Color::Black());
        engine::GameObject& map = world_.scene.CreateGameObject("Shelves");
        auto& tilemap = map.AddComponent<engine::Tilemap>();
        shelves_ = &map.AddComponent<engine::TilemapRenderer>();
        // Pinned bottom-centre on the cell's lower corner, 1.5 units tall.
        auto shelf = std::make_shared<engine::TileBase>(
            "Shelf", "AisleLeft1", SolidSprite("red.svg", {1.0f, 1.5f}, {0.5f, 0.0f}));
        tilemap.SetTile({0, 0, 0}, shelf);
    }

    engine::SpriteRenderer& AddFigure(Vector2 standingPoint) {
        return world_.AddSprite("Figure", SolidSprite("blue.svg", {0.4f, 0.8f}, {0.5f, 0.1f}),
                                standingPoint);
    }
    engine::sdl::Image Draw() {
        world_.Draw();
        return world_.Draw();
    }
    Rgba8 ColourAt(const engine::sdl::Image& image, Vector2 world) const {
        const auto [x, y] = world_.PixelOf(*camera_, world);
        return image.At(x, y);
    }

    RenderWorld world_;
    engine::Camera* camera_ = nullptr;
    engine::TilemapRenderer* shelves_ = nullptr;
};

TEST_P(DepthOrder, FigureInFrontOfAShelfHidesIt) {
    // The middle of the cell in front, (-1, -1): standing lower than the shelf's cell.
    AddFigure({0.0f, -0.25f});
    const engine::sdl::Image image = Draw();
    EXPECT_EQ(world_.renderer.Renderer().LastCameraUsedLayerCache(), GetParam());
    EXPECT_TRUE(Near(ColourAt(image, {0.0f, 0.3f}), kBlue));    // figure over shelf
    EXPECT_TRUE(Near(ColourAt(image, {0.35f, 0.3f}), kRed));    // shelf beside the figure
    EXPECT_TRUE(Near(ColourAt(image, {0.0f, -0.25f}), kBlue));  // figure below the shelf
}

TEST_P(DepthOrder, FigureBehindAShelfIsHiddenByIt) {
    // The middle of the cell behind, (1, 1).
    engine::SpriteRenderer& figure = AddFigure({0.0f, 0.75f});
    EXPECT_TRUE(Near(ColourAt(Draw(), {0.0f, 1.0f}), kRed));
    // Without the shelf the figure is there: it was hidden, not missing.
    shelves_->SetEnabled(false);
    EXPECT_TRUE(Near(ColourAt(Draw(), {0.0f, 1.0f}), kBlue));
    // Moving it to the front in a later frame brings it over the shelf again.
    shelves_->SetEnabled(true);
    figure.GetTransform().SetPosition({0.0f, -0.25f, 0.0f});
    EXPECT_TRUE(Near(ColourAt(Draw(), {0.0f, 0.3f}), kBlue));
}

// Two figures and a shelf between them: the one behind is hidden, the one in
// front shows, where all three overlap.
TEST_P(DepthOrder, ShelfBetweenTwoFiguresInterleaves) {
    AddFigure({0.0f, 0.75f}).SetSprite(SolidSprite("blue.svg", {0.4f, 1.2f}, {0.5f, 0.1f}));
    engine::SpriteRenderer& front = AddFigure({0.1f, -0.25f});
    front.SetSprite(SolidSprite("green.svg", {0.4f, 2.0f}, {0.5f, 0.05f}));
    const engine::sdl::Image image = Draw();
    EXPECT_TRUE(Near(ColourAt(image, {0.1f, 1.0f}), kGreen));   // the front figure over all
    EXPECT_TRUE(Near(ColourAt(image, {-0.15f, 1.0f}), kRed));   // the shelf over the back one
    EXPECT_TRUE(Near(ColourAt(image, {-0.15f, 1.6f}), kBlue));  // the back one above the shelf
}

INSTANTIATE_TEST_SUITE_P(Frames, DepthOrder, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "Cached" : "Direct");
});

TEST(SplitView, TwoCamerasDrawSideBySideWithTheirOwnBackgrounds) {
    RenderWorld world;
    const engine::Rect left{0.0f, 0.0f, 0.5f, 1.0f};
    const engine::Rect right{0.5f, 0.0f, 0.5f, 1.0f};
    engine::Camera& main = world.AddCamera({0.0f, 0.0f}, {0.2f, 0.2f, 0.2f, 1.0f}, left);
    engine::Camera& second = world.AddCamera({10.0f, 0.0f}, {0.0f, 0.4f, 0.0f, 1.0f}, right);
    second.SetDepth(1.0f);
    // One picture near each camera's centre, and one on the main view's right
    // edge that must not spill into the second view.
    world.AddSprite("Candidate A", SolidSprite("red.svg", {0.5f, 0.5f}), {0.0f, 0.0f});
    world.AddSprite("Candidate B", SolidSprite("blue.svg", {0.5f, 0.5f}), {10.0f, 0.0f});
    const float halfWidth = main.WorldRect({320.0f, 180.0f}).width * 0.5f;
    world.AddSprite("Edge", SolidSprite("white.svg", {1.0f, 1.0f}), {halfWidth, 0.0f});
    const engine::sdl::Image image = world.Draw();

    EXPECT_TRUE(PixelIs(image, 10, 10, {51, 51, 51, 255}));
    EXPECT_TRUE(PixelIs(image, 310, 10, {0, 102, 0, 255}));
    const auto [ax, ay] = world.PixelOf(main, {0.0f, 0.0f});
    const auto [bx, by] = world.PixelOf(second, {10.0f, 0.0f});
    EXPECT_NEAR(ax, 80, 1);
    EXPECT_NEAR(bx, 240, 1);
    EXPECT_TRUE(PixelIs(image, ax, ay, kRed));
    EXPECT_TRUE(PixelIs(image, bx, by, kBlue));
    EXPECT_TRUE(PixelIs(image, 158, 90, kWhite));            // inside the main view
    EXPECT_TRUE(PixelIs(image, 162, 90, {0, 102, 0, 255}));  // clipped off the second
}

// The floor under every sprite is painted once into a cache; every change
// that shows must still show: other tiles, another background, a camera that
// moved away or zoomed.
TEST(FloorCache, FollowsChangesOfTilesBackgroundAndCamera) {
    RenderWorld world;
    engine::Camera& camera = world.AddCamera({0.0f, 0.0f}, engine::Color::Black());
    engine::GameObject& floorObject = world.scene.CreateGameObject("Floor");
    auto& floor = floorObject.AddComponent<engine::Tilemap>();
    floorObject.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
    const auto tile = [](const char* file) {
        return std::make_shared<engine::TileBase>(file, "Floor",
                                                  SolidSprite(file, {1.0f, 0.5f}, {0.5f, 0.0f}));
    };
    const auto green = tile("green.svg");
    const auto red = tile("red.svg");
    for (int y = -4; y <= 4; ++y) {
        for (int x = -4; x <= 4; ++x) {
            floor.SetTile({x, y, 0}, green);
        }
    }
    floor.SetTile({40, 40, 0}, tile("blue.svg"));  // far away: corner at (0, 20)
    world.AddSprite("Shopper", SolidSprite("white.svg", {0.3f, 0.3f}), {1.0f, 0.5f})
        .SetSortingOrder(1);
    const auto colourAt = [&](const engine::sdl::Image& image, Vector2 point) {
        const auto [x, y] = world.PixelOf(camera, point);
        return image.At(x, y);
    };

    world.Draw();
    engine::sdl::Image image = world.Draw();
    EXPECT_TRUE(world.renderer.Renderer().LastCameraUsedLayerCache());
    EXPECT_TRUE(Near(colourAt(image, {0.0f, 0.2f}), kGreen));
    EXPECT_TRUE(Near(colourAt(image, {1.0f, 0.5f}), kWhite));  // the sprite over the floor

    EXPECT_EQ(floor.SwapTile(green.get(), red), 81);
    image = world.Draw();
    EXPECT_TRUE(Near(colourAt(image, {0.0f, 0.2f}), kRed));

    camera.SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    camera.GetTransform().SetPosition({0.0f, 20.0f, -10.0f});
    image = world.Draw();
    EXPECT_TRUE(Near(colourAt(image, {0.0f, 20.2f}), kBlue));
    EXPECT_TRUE(Near(colourAt(image, {2.0f, 20.2f}), kBlue));  // the background
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetFieldOfView(12.0f);
    image = world.Draw();
    EXPECT_TRUE(Near(colourAt(image, {0.0f, 0.2f}), kRed));
    EXPECT_TRUE(Near(colourAt(image, {1.0f, 0.5f}), kWhite));
}

TEST(MissingImage, IsReportedOnceByNameAndTheRestIsStillDrawn) {
    engine::LogCapture log;
    RenderWorld world;
    engine::Camera& camera = world.AddCamera({0.0f, 0.0f}, engine::Color::Black());
    world.AddSprite("Lost", SolidSprite("nowhere/lost-shelf.svg", {1.0f, 1.0f}), {-1.0f, 0.0f});
    world.AddSprite("Found", SolidSprite("green.svg", {0.5f, 0.5f}), {1.0f, 0.0f});
    engine::sdl::Image image;
    for (int frame = 0; frame < 3; ++frame) {
        image = world.Draw();
    }
    int mentions = 0;
    for (const auto& line : log.Lines()) {
        mentions += line.text.find("nowhere/lost-shelf.svg") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(mentions, 1);
    const auto [x, y] = world.PixelOf(camera, {1.0f, 0.0f});
    EXPECT_TRUE(PixelIs(image, x, y, kGreen));
    const auto [lx, ly] = world.PixelOf(camera, {-1.0f, 0.0f});
    EXPECT_TRUE(PixelIs(image, lx, ly, kBlack));
}

}  // namespace
}  // namespace sdltest
