#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/AheadPictures.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Vector2;
using engine::sdl::RasterFit;
using engine::sdl::TextureCache;

// Once the new size holds, pictures that draw as nothing are made at once;
// pictures with a stand-in only as far as the budget goes.
TEST(RasterBudget, PicturesWithAStandInWaitForTheBudgetOthersDoNot) {
    engine::sdl::SdlRuntime runtime{engine::sdl::SdlRuntime::Video::None};
    engine::sdl::OffscreenTarget target(64, 64);
    TextureCache cache(target.Renderer());
    cache.SetRoot(PLENKOR_TEST_DATA_DIR);
    cache.SetBudget({0.0, 1});
    const engine::sdl::RasterMode deferred{.deferred = true};
    const std::vector<std::string> zoomed = {"red.svg", "green.svg", "blue.svg"};
    for (const std::string& file : zoomed) {
        EXPECT_EQ(cache.Find(file, 40, 0, deferred).fit, RasterFit::Missing);
    }
    EXPECT_TRUE(cache.ResolvePending(false).repaint);  // they were missing: all made, painted again
    cache.EndFrame();
    const auto frame = [&](bool withNewPicture) {
        for (const std::string& file : zoomed) {
            ASSERT_NE(cache.Find(file, 60, 0, deferred).raster, nullptr);
        }
        if (withNewPicture) {
            EXPECT_EQ(cache.Find("white.svg", 60, 0, deferred).raster, nullptr);
        }
        const engine::sdl::Resolved resolved = cache.ResolvePending(false);
        EXPECT_EQ(resolved.repaint, withNewPicture);
        cache.EndFrame();
    };
    frame(false);  // the zoom: stand-ins, nothing rasterised
    EXPECT_EQ(cache.RasterCount(), 3u);
    frame(true);  // held: the new picture and one sharp raster
    EXPECT_EQ(cache.RasterCount(), 5u);
    frame(false);
    frame(false);
    EXPECT_EQ(cache.RasterCount(), 7u);
    for (const std::string& file : zoomed) {
        const engine::sdl::RasterLookup lookup = cache.Find(file, 60, 0, deferred);
        EXPECT_EQ(lookup.fit, RasterFit::Exact);
        EXPECT_EQ(lookup.raster->width, 60);
    }
}

// Three solid pictures side by side, over a white floor or over nothing,
// drawn frame by frame as a window does, with room for one new raster per frame.
class ZoomChange : public ::testing::TestWithParam<bool> {
protected:
    ZoomChange() : camera_(world_.AddCamera({0.0f, 0.5f}, engine::Color::Black())) {
        world_.renderer.Renderer().Textures().SetBudget({0.0, 1});
        for (size_t i = 0; i < kFiles.size(); ++i) {
            world_.AddSprite(kFiles[i], SolidSprite(kFiles[i], {0.6f, 0.6f}), Centre(i))
                .SetSortingOrder(1);
        }
        if (GetParam()) {
            AddFloor();
        }
    }

    void AddFloor() {
        engine::GameObject& object = world_.scene.CreateGameObject("Floor");
        auto& floor = object.AddComponent<engine::Tilemap>();
        object.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
        const auto white = std::make_shared<engine::TileBase>(
            "white.svg", "Floor", SolidSprite("white.svg", {1.0f, 0.5f}, {0.5f, 0.0f}));
        for (int y = -4; y <= 4; ++y) {
            for (int x = -4; x <= 4; ++x) {
                floor.SetTile({x, y, 0}, white);
            }
        }
    }

    static Vector2 Centre(size_t i) { return {-1.0f + static_cast<float>(i), 1.0f}; }
    size_t Pictures() const { return kFiles.size() + (GetParam() ? 1 : 0); }
    // Every picture shows its colour at its centre, and the floor shows under them.
    void ExpectAllDrawn(const engine::sdl::Image& image, int frame) {
        EXPECT_GE(world_.renderer.Renderer().LastWorldCount(), kFiles.size()) << "frame " << frame;
        for (size_t i = 0; i < kFiles.size(); ++i) {
            const auto [x, y] = world_.PixelOf(camera_, Centre(i));
            EXPECT_TRUE(PixelIs(image, x, y, kColours[i])) << kFiles[i] << ", frame " << frame;
        }
        const auto [x, y] = world_.PixelOf(camera_, {0.0f, 0.2f});
        EXPECT_TRUE(PixelIs(image, x, y, GetParam() ? kWhite : kBlack)) << "frame " << frame;
    }
    bool LastFrameComplete() const { return world_.lastTally.Complete(); }

    const std::vector<std::string> kFiles = {"red.svg", "green.svg", "blue.svg"};
    const std::vector<Rgba8> kColours = {kRed, kGreen, kBlue};
    RenderWorld world_;
    engine::Camera& camera_;
};

// After a zoom jump every picture is drawn in every frame (scaled until its
// raster is made), the rasters come one frame at a time, and the sizes left
// behind are freed; the floor is then cached again at the new zoom.
TEST_P(ZoomChange, PicturesStayOnScreenAndGetSharpOverTheNextFrames) {
    world_.DrawFrame();
    world_.DrawFrame();
    camera_.SetFieldOfView(camera_.FieldOfView() * 0.7f);
    int sharpFrame = -1;
    for (int frame = 0; frame < 20 && sharpFrame < 0; ++frame) {
        ExpectAllDrawn(world_.DrawFrame(), frame);
        if (frame > 0 && LastFrameComplete()) {
            sharpFrame = frame;
        }
    }
    // One frame of the jump, then one raster per frame.
    EXPECT_EQ(sharpFrame, static_cast<int>(Pictures()) + 1);
    for (int frame = 0; frame < 40; ++frame) {
        world_.DrawFrame();
    }
    EXPECT_EQ(world_.renderer.Renderer().Textures().RasterCount(), Pictures());
    EXPECT_EQ(world_.renderer.Renderer().LastCameraUsedLayerCache(), GetParam());
    ExpectAllDrawn(world_.DrawFrame(), 60);
    EXPECT_TRUE(LastFrameComplete());
}

// A screenshot taken right after a zoom is as sharp as one taken later.
TEST_P(ZoomChange, ASharpRenderRightAfterAZoomNeedsNoStandIns) {
    world_.DrawFrame();
    world_.DrawFrame();
    camera_.SetFieldOfView(camera_.FieldOfView() * 1.3f);
    const engine::sdl::Image shot = world_.Draw();
    ExpectAllDrawn(shot, 0);
    EXPECT_TRUE(LastFrameComplete());
    const engine::sdl::Image next = world_.DrawFrame();
    EXPECT_TRUE(LastFrameComplete());  // nothing drawn scaled: the rasters were made
    ExpectAllDrawn(next, 1);
}

// A zoom a virtual camera plans is made ahead, behind what the frames show:
// the cut to it draws every picture sharp at once, while the frames before
// it never waited for those pictures nor counted them as missing.
TEST_P(ZoomChange, ACutToAPlannedZoomFindsItsPicturesMade) {
    engine::sdl::TextureCache& textures = world_.renderer.Renderer().Textures();
    textures.SetBudget({1000.0, 1, 6.0, 1000.0});
    auto& planner = world_.scene.CreateGameObject("Planner").AddComponent<engine::VirtualCamera>();
    planner.SetCameraDistance(camera_.Distance());
    planner.SetFieldOfView(camera_.FieldOfView());
    planner.PlanFieldOfView(camera_.FieldOfView() * 0.7f);
    for (int frame = 0; frame < 4; ++frame) {
        world_.DrawFrame();
        EXPECT_FALSE(textures.HasBacklog()) << "frame " << frame;
    }
    EXPECT_TRUE(LastFrameComplete());
    EXPECT_EQ(textures.RasterCount(), 2 * Pictures());  // both zooms at hand
    camera_.SetFieldOfView(camera_.FieldOfView() * 0.7f);
    ExpectAllDrawn(world_.DrawFrame(), 0);
    EXPECT_TRUE(LastFrameComplete()) << "stand-ins drawn after the cut";
}

// A showroom keeps every variant of a figure built but hidden. Marked to be
// kept ahead, a hidden variant's picture is made behind the frames at the
// zooms asked for (every planned one, or only those named), so showing it
// at the planned zoom makes no raster in that frame; unmarked, nothing of it
// is made before it shows.
TEST(RasterAhead, AHiddenVariantKeptAheadIsMadeBeforeItShows) {
    struct Case {
        const char* name;
        bool kept;
        std::vector<float> fieldsOfView;  // multiples of the camera's
        size_t madeAhead;
    };
    const std::vector<Case> cases = {
        {"not kept", false, {}, 0},
        {"kept at every planned zoom", true, {}, 2},
        {"kept close up only", true, {0.7f}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RenderWorld world;
        engine::Camera& camera = world.AddCamera({0.0f, 0.5f}, engine::Color::Black());
        engine::sdl::TextureCache& textures = world.renderer.Renderer().Textures();
        textures.SetBudget({1000.0, 1, 6.0, 1000.0});
        auto& planner =
            world.scene.CreateGameObject("Planner").AddComponent<engine::VirtualCamera>();
        planner.SetCameraDistance(camera.Distance());
        planner.SetFieldOfView(camera.FieldOfView());
        planner.PlanFieldOfView(camera.FieldOfView() * 0.7f);
        engine::GameObject& showroom = world.scene.CreateGameObject("Showroom");
        if (test.kept) {
            auto& ahead = showroom.AddComponent<engine::AheadPictures>();
            for (const float share : test.fieldsOfView) {
                ahead.fieldsOfView.push_back(camera.FieldOfView() * share);
            }
        }
        engine::SpriteRenderer& variant =
            world.AddSprite("Variant", SolidSprite("red.svg", {0.4f, 0.4f}), {0.0f, 0.5f});
        variant.GetGameObject().SetParent(&showroom);
        variant.GetGameObject().SetActive(false);
        for (int frame = 0; frame < 4; ++frame) {
            world.DrawFrame();
        }
        ASSERT_EQ(textures.RasterCount(), test.madeAhead);
        camera.SetFieldOfView(camera.FieldOfView() * 0.7f);
        variant.GetGameObject().SetActive(true);
        const engine::sdl::Image shot = world.DrawFrame();
        EXPECT_EQ(textures.RasterCount() > test.madeAhead, !test.kept) << "made as it showed";
        const auto [x, y] = world.PixelOf(camera, {0.0f, 0.5f});
        EXPECT_TRUE(PixelIs(shot, x, y, kRed));
    }
}

// A showroom watched close up: its shown figure stands, then turns (another
// state of its animator). Kept with every state of what it shows while a
// camera holds its view, the turn makes no picture; otherwise (or while the
// view is only planned) the frame that shows the turn makes it. A hidden
// variant keeps only the state it is in, whatever the setting.
TEST(RasterAhead, AWatchedShowroomHasEveryStateOfItsShownFiguresAtHand) {
    struct Case {
        const char* name;
        bool everyState;
        bool held;  // a camera holds the showroom's view (else plans it)
        // Pictures made before the turn (the hidden variant's turn never is;
        // a camera holding another view has the shown figure made at it too).
        size_t madeAhead;
        bool turnAtHand;
    };
    const Case cases[] = {{"every state of the shown", true, true, 3, true},
                          {"every state, the view only planned", true, false, 3, false},
                          {"the current state", false, true, 2, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RenderWorld world;
        engine::Camera& camera = world.AddCamera({0.0f, 0.5f}, engine::Color::Black());
        engine::sdl::TextureCache& textures = world.renderer.Renderer().Textures();
        textures.SetBudget({1000.0, 1, 6.0, 1000.0});
        auto& planner =
            world.scene.CreateGameObject("Planner").AddComponent<engine::VirtualCamera>();
        planner.SetCameraDistance(camera.Distance());
        planner.SetFieldOfView(camera.FieldOfView() * (test.held ? 1.0f : 0.7f));
        planner.PlanFieldOfView(camera.FieldOfView());
        engine::GameObject& showroom = world.scene.CreateGameObject("Showroom");
        auto& ahead = showroom.AddComponent<engine::AheadPictures>();
        ahead.fieldsOfView = {camera.FieldOfView()};
        ahead.everyStateOfShown = test.everyState;
        // A figure standing in one picture that turns to another.
        const auto figure = [&](const char* name, const char* stand,
                                const char* turn) -> engine::Animator& {
            auto controller = std::make_shared<engine::AnimatorController>();
            for (const auto& [state, file] : {std::pair{"Stand", stand}, std::pair{"Turn", turn}}) {
                engine::AnimationClip clip;
                clip.name = state;
                clip.frames = {SolidSprite(file, {0.4f, 0.4f})};
                controller->AddState(clip);
            }
            engine::SpriteRenderer& sprite =
                world.AddSprite(name, SolidSprite(stand, {0.4f, 0.4f}), {0.0f, 0.5f});
            sprite.GetGameObject().SetParent(&showroom);
            auto& animator = sprite.GetGameObject().AddComponent<engine::Animator>();
            animator.SetController(controller);
            animator.SetSpriteRenderer(&sprite);
            return animator;
        };
        engine::Animator& shown = figure("Shown", "red.svg", "green.svg");
        engine::Animator& hidden = figure("Hidden", "blue.svg", "white.svg");
        hidden.GetGameObject().SetActive(false);
        for (int frame = 0; frame < 4; ++frame) {
            world.DrawFrame();
        }
        EXPECT_EQ(textures.RasterCount(), test.madeAhead);
        shown.Play("Turn");
        const engine::sdl::Image shot = world.DrawFrame();
        EXPECT_EQ(textures.RasterCount() == test.madeAhead, test.turnAtHand) << "made as it turned";
        const auto [x, y] = world.PixelOf(camera, {0.0f, 0.5f});
        EXPECT_TRUE(PixelIs(shot, x, y, kGreen));
    }
}

// Before a scene's first frame its shown pictures are all made, however
// little the frames' budget allows, and none of those for a zoom it only
// plans: the first frame is shown whole at once and makes nothing itself.
TEST(FirstFrame, APreparedSceneIsShownWholeAtOnceAndItsLaterZoomsWait) {
    RenderWorld world;
    engine::Camera& camera = world.AddCamera({0.0f, 0.5f}, engine::Color::Black());
    engine::sdl::TextureCache& textures = world.renderer.Renderer().Textures();
    textures.SetBudget({0.0, 0, 0.0});
    auto& planner = world.scene.CreateGameObject("Planner").AddComponent<engine::VirtualCamera>();
    planner.SetCameraDistance(camera.Distance());
    planner.SetFieldOfView(camera.FieldOfView());
    planner.PlanFieldOfView(camera.FieldOfView() * 0.7f);
    world.AddSprite("Figure", SolidSprite("red.svg", {0.4f, 0.4f}), {0.0f, 0.5f});

    world.Prepare();
    EXPECT_EQ(textures.RasterCount(), 1u) << "the planned zoom's picture was made too";
    EXPECT_TRUE(world.ShowFrame()) << "the first frame was held back";
    EXPECT_EQ(textures.RasterCount(), 1u);
    const auto [x, y] = world.PixelOf(camera, {0.0f, 0.5f});
    EXPECT_TRUE(PixelIs(world.renderer.ReadPixels(), x, y, kRed));
}

// A showroom named for a close-up that no camera holds or plans (the paused
// tour's) makes nothing while the camera is elsewhere, however its hidden
// figures change; once the camera holds that view, they are made behind the
// frames before any of them shows.
TEST(RasterAhead, AShowroomForAViewNobodyUsesWaitsUntilACameraHoldsIt) {
    RenderWorld world;
    engine::Camera& camera = world.AddCamera({0.0f, 0.5f}, engine::Color::Black());
    engine::sdl::TextureCache& textures = world.renderer.Renderer().Textures();
    textures.SetBudget({1000.0, 1, 6.0, 1000.0});
    auto& holder = world.scene.CreateGameObject("Holder").AddComponent<engine::VirtualCamera>();
    holder.SetCameraDistance(camera.Distance());
    holder.SetFieldOfView(camera.FieldOfView());
    const float closeUp = camera.FieldOfView() * 0.7f;
    engine::GameObject& showroom = world.scene.CreateGameObject("Showroom");
    showroom.AddComponent<engine::AheadPictures>().fieldsOfView = {closeUp};
    engine::SpriteRenderer& variant =
        world.AddSprite("Variant", SolidSprite("red.svg", {0.4f, 0.4f}), {0.0f, 0.5f});
    variant.GetGameObject().SetParent(&showroom);
    variant.GetGameObject().SetActive(false);
    for (int frame = 0; frame < 4; ++frame) {
        world.DrawFrame();
    }
    EXPECT_EQ(textures.RasterCount(), 0u) << "nothing made for a view nobody uses";
    holder.SetFieldOfView(closeUp);
    camera.SetFieldOfView(closeUp);
    for (int frame = 0; frame < 12; ++frame) {
        world.DrawFrame();
    }
    const size_t made = textures.RasterCount();
    EXPECT_EQ(made, 1u) << "made once the camera holds the view";
    variant.GetGameObject().SetActive(true);
    const engine::sdl::Image shot = world.DrawFrame();
    EXPECT_EQ(textures.RasterCount(), made) << "nothing made as it showed";
    const auto [x, y] = world.PixelOf(camera, {0.0f, 0.5f});
    EXPECT_TRUE(PixelIs(shot, x, y, kRed));
}

// A new scene's first frames make its pictures within the budget and are
// not shown until the picture is whole (one new raster a frame here); a
// scene whose pictures never come is shown all the same, a few frames later.
TEST_P(ZoomChange, ANewSceneIsShownOnceItIsWhole) {
    engine::sdl::TextureCache& textures = world_.renderer.Renderer().Textures();
    textures.SetBudget({0.0, 1, 0.0});
    int held = 0;
    while (!world_.ShowFrame() && held < 40) {
        ++held;
    }
    // One picture a frame, and the frame that made the last one is held too:
    // the next paints the whole scene.
    EXPECT_EQ(held, static_cast<int>(Pictures()));
    ExpectAllDrawn(world_.renderer.ReadPixels(), held);
    EXPECT_FALSE(world_.ShowFrame()) << "a still frame";
}

TEST_P(ZoomChange, ANewSceneWhosePicturesNeverComeIsShownAllTheSame) {
    world_.renderer.Renderer().Textures().SetBudget({0.0, 0, 0.0});
    int held = 0;
    while (!world_.ShowFrame() && held < 40) {
        ++held;
    }
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 40);
}

INSTANTIATE_TEST_SUITE_P(Scenery, ZoomChange, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? "OverAFloor" : "OverNothing";
});

}  // namespace
}  // namespace sdltest
