#include <gtest/gtest.h>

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
constexpr float kNear = 25.0f;
constexpr float kFar = 40.0f;

// A floor of overlapping tiles in several pictures, with holes, seen by one
// camera that cuts between views (a showroom's close-ups and its tour).
struct Showroom {
    Showroom() {
        camera = &world.AddCamera({0.0f, 0.0f}, {0.1f, 0.1f, 0.3f, 1.0f});
        floor = &world.AddHoledFloor(60);
    }
    // Moves the camera by whole output pixels.
    void Pan(Vector2 pixels) { PanByPixels(*camera, pixels, kScreen); }
    // The cells around the middle of the view all green (a picture drawn
    // already: nothing new to make, no second paint of the frame).
    void Retile() {
        const auto green = OverlappingTile("green.svg");
        for (int y = -3; y <= 3; ++y) {
            for (int x = -3; x <= 3; ++x) {
                floor->SetTile({x, y, 0}, green);
            }
        }
    }

    RenderWorld world;
    engine::Camera* camera = nullptr;
    engine::Tilemap* floor = nullptr;
};

// One cut of the camera: a field of view, a pan (output pixels), and
// whether the floor under the view changes meanwhile.
struct Cut {
    float fieldOfView = kNear;
    Vector2 pan;
    bool retile = false;
};

Cut At(float fieldOfView, Vector2 pan = {}, bool retile = false) {
    return {fieldOfView, pan, retile};
}

struct Revisit {
    const char* name;
    std::vector<Cut> cuts;  // each view is shown for two frames but the last
    bool revisits = true;   // the camera says it goes back and forth
    bool atOnce = true;     // the last view is shown without painting its floor
};

void PrintTo(const Revisit& revisit, std::ostream* out) {
    *out << revisit.name;
}

class RevisitedViews : public ::testing::TestWithParam<Revisit> {};

// The last view's frame is the frame of a renderer that never saw the shop
// before: a picture kept from an earlier visit is taken up only while it
// still shows what a fresh paint would, and where it would.
TEST_P(RevisitedViews, FrameEqualsAFreshPaint) {
    const Revisit& revisit = GetParam();
    Showroom shop;
    shop.camera->SetRevisitsViews(revisit.revisits);
    engine::sdl::Image image;
    for (size_t i = 0; i < revisit.cuts.size(); ++i) {
        const Cut& cut = revisit.cuts[i];
        shop.camera->SetFieldOfView(cut.fieldOfView);
        shop.Pan(cut.pan);
        if (cut.retile) {
            shop.Retile();
        }
        image = shop.world.Draw();
        if (i + 1 < revisit.cuts.size()) {
            image = shop.world.Draw();  // the view's own frame painted it directly
        }
    }
    const size_t painted = shop.world.renderer.Renderer().LastWorldCount();

    Showroom fresh;
    if (revisit.cuts.back().retile) {
        fresh.Retile();
    }
    fresh.camera->GetTransform().SetPosition(shop.camera->GetTransform().Position());
    fresh.camera->SetFieldOfView(shop.camera->FieldOfView());
    fresh.world.Draw();
    EXPECT_TRUE(SamePixels(image, fresh.world.Draw()));
    const size_t whole = fresh.world.renderer.Renderer().LastWorldCount();
    if (revisit.atOnce) {
        EXPECT_TRUE(shop.world.renderer.Renderer().LastCameraUsedLayerCache());
        EXPECT_EQ(painted, 0u) << "of " << whole << " pictures of a whole paint";
    } else {
        EXPECT_GT(painted, 0u);  // nothing kept stood in for the floor
    }
}

// A camera that revisits views keeps the figures of the view it left as it
// left them, however long it stays away (a texture not drawn for a while is
// otherwise packed): the cut back unpacks none of them. One that does not
// revisit lets them be packed.
TEST(RevisitedViewsFigures, TheCutBackFindsTheFiguresOfTheViewLeftDrawn) {
    struct Case {
        const char* name;
        bool revisits;
    };
    for (const Case& kase : {Case{"revisits", true}, Case{"does not revisit", false}}) {
        SCOPED_TRACE(kase.name);
        Showroom shop;
        shop.camera->SetRevisitsViews(kase.revisits);
        shop.world.AddSprite("Left", SolidSprite("red.svg", {1.0f, 1.5f}, {0.5f, 0.0f}),
                             {-1.2f, -0.5f});
        shop.world.AddSprite("Middle", SolidSprite("corners.svg", {1.0f, 1.5f}, {0.5f, 0.0f}),
                             {0.0f, 0.0f});
        shop.world.AddSprite("Right", SolidSprite("blue.svg", {1.0f, 1.5f}, {0.5f, 0.0f}),
                             {1.2f, 0.3f});
        for (int frame = 0; frame < 3; ++frame) {
            shop.world.DrawFrame();
        }
        const engine::Vector3 tour = shop.camera->GetTransform().Position();
        shop.camera->SetFieldOfView(kFar);
        shop.Pan({3000.0f, -900.0f});
        // Each frame keeps pictures at hand for about a millisecond, and views
        // left only every few frames: enough frames for a slow machine too.
        for (int frame = 0; frame < 400; ++frame) {
            shop.world.DrawFrame();
        }
        engine::sdl::TextureCache& textures = shop.world.renderer.Renderer().Textures();
        const size_t before = textures.MemoryInUse().textures;
        shop.camera->SetFieldOfView(kNear);
        shop.camera->GetTransform().SetPosition(tour);
        shop.world.DrawFrame();
        EXPECT_TRUE(shop.world.lastTally.Complete());
        if (kase.revisits) {
            EXPECT_LE(textures.MemoryInUse().textures, before) << "figures were unpacked";
        } else {
            EXPECT_GT(textures.MemoryInUse().textures, before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, RevisitedViews,
    ::testing::Values(
        Revisit{"BackToTheViewLeft", {At(kNear), At(kFar), At(kNear)}},
        Revisit{"BackToTheCloseUp", {At(kNear), At(kFar), At(kNear), At(kFar)}},
        Revisit{"BackToAMovedPicture",
                {At(kNear), At(kNear, {230.0f, -40.0f}), At(kFar), At(kNear)}},
        // The restored picture moves on from where it stood.
        Revisit{"MovingOnAfterComingBack",
                {At(kNear), At(kNear, {230.0f, -40.0f}), At(kFar), At(kNear),
                 At(kNear, {-250.0f, 60.0f})},
                true,
                false},
        Revisit{"BackToAPlaceAtTheSameZoom",
                {At(kNear), At(kNear, {3000.0f, -900.0f}), At(kNear, {-3000.0f, 900.0f})}},
        Revisit{"FloorChangedMeanwhile", {At(kNear), At(kFar), At(kNear, {}, true)}, true, false},
        Revisit{"CameraThatDoesNotRevisit", {At(kNear), At(kFar), At(kNear)}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdltest
