/*
 * Checks, from the smallest part to the whole, that opaque interface panels can stay on the output
 * while the world behind them is painted anew. The first test finds the opaque rectangle of a
 * picture, the second splits areas to paint around kept rectangles, and the fixture then runs a
 * scene through both. There, one renderer carries its output from frame to frame while a second
 * paints the same scene whole, and the two pictures must agree after every step.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/KeptAreas.h"
#include "engine/backends/sdl/OpaqueArea.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/PackedPixels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Vector2;
using engine::sdl::PixelRect;

bool SameRect(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Pictures of 32 by 24 pixels in ARGB: opaque where `opaque` says, clear or
// half transparent elsewhere.
TEST(OpaqueArea, IsARectangleOfOnlyOpaquePixels) {
    constexpr int kWidth = 32;
    constexpr int kHeight = 24;
    // The top byte is the alpha in ARGB8888: 0xff is opaque, while 0x80, about half, must count as
    // not opaque.
    constexpr uint32_t kOpaque = 0xff336699u;
    constexpr uint32_t kHalf = 0x80336699u;
    struct Case {
        const char* what;
        std::function<uint32_t(int, int)> pixel;
        uint32_t format;
        // Empty when no rectangle is to be reported at all.
        std::optional<PixelRect> want;
    };
    // Right and bottom are exclusive, so 3, 2, 29, 20 marks the 26 by 18 pixels the margin case
    // wants.
    const auto inside = [](int x, int y, int left, int top, int right, int bottom) {
        return x >= left && x < right && y >= top && y < bottom;
    };
    // The wanted rectangle is the largest opaque one. With the pixel at 16, 12 clear, the rows
    // above give 32 by 12, or 384, and the rows below only 32 by 11. The columns to the left also
    // give 384, 16 by 24, so that case also settles which of two equals is taken: the upper one.
    const Case cases[] = {
        {"opaque all over", [&](int, int) { return kOpaque; }, SDL_PIXELFORMAT_ARGB8888,
         PixelRect{0, 0, kWidth, kHeight}},
        {"a clear margin round a panel",
         [&](int x, int y) { return inside(x, y, 3, 2, 29, 20) ? kOpaque : 0u; },
         SDL_PIXELFORMAT_ARGB8888, PixelRect{3, 2, 26, 18}},
        {"half transparent rows at the bottom are not opaque",
         [&](int x, int y) {
             return y >= 18 ? kHalf : (inside(x, y, 0, 0, kWidth, 18) ? kOpaque : 0u);
         },
         SDL_PIXELFORMAT_ARGB8888, PixelRect{0, 0, kWidth, 18}},
        {"cut corners leave the largest rectangle",
         [&](int x, int y) {
             // Each corner loses 4 by 4 pixels. The full height between them is 24 by 24, or 576,
             // which beats the full width between them, 32 by 16, or 512.
             const bool corner = (x < 4 || x >= kWidth - 4) && (y < 4 || y >= kHeight - 4);
             return corner ? 0u : kOpaque;
         },
         SDL_PIXELFORMAT_ARGB8888, PixelRect{4, 0, kWidth - 8, kHeight}},
        {"one clear pixel in the middle splits it",
         [&](int x, int y) { return x == 16 && y == 12 ? 0u : kOpaque; }, SDL_PIXELFORMAT_ARGB8888,
         PixelRect{0, 0, kWidth, 12}},
        {"too small to be worth keeping",
         [&](int x, int y) { return inside(x, y, 10, 10, 20, 14) ? kOpaque : 0u; },
         SDL_PIXELFORMAT_ARGB8888, std::nullopt},
        {"a format without alpha tells nothing", [&](int, int) { return kOpaque; },
         SDL_PIXELFORMAT_RGB888, std::nullopt},
        {"nothing opaque", [&](int, int) { return kHalf; }, SDL_PIXELFORMAT_ARGB8888, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(kWidth * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels[static_cast<size_t>(y * kWidth + x)] = c.pixel(x, y);
            }
        }
        // The last argument of Pack is the length of a row in bytes, four for each pixel, with no
        // padding between rows.
        const std::optional<PixelRect> got = engine::sdl::OpaqueAreaOf(
            engine::PackedPixels::Pack(pixels.data(), kWidth, kHeight, kWidth * 4), c.format);
        // Stops the test on a mismatch, so that the wanted rectangle is read below only when there
        // is one.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (got) {
            EXPECT_TRUE(SameRect(*got, *c.want))
                << c.what << ": " << got->x << "," << got->y << " " << got->w << "x" << got->h;
        }
    }
}

// What lies outside the kept rectangles, pixel by pixel over a small grid:
// every pixel of the areas outside them once at least, none inside them.
TEST(KeptAreas, PaintsAroundWhatIsKept) {
    struct Case {
        const char* what;
        std::vector<PixelRect> kept;
        std::vector<PixelRect> areas;
    };
    // In the first case the area spans x 180 to 380 and y 190 to 340, and the hole x 200 to 350
    // and y 200 to 320. What is left to paint is a frame 20 wide on the left, 30 on the right, 10
    // at the top and 20 at the bottom.
    const Case cases[] = {
        {"a hole inside an area", {{200, 200, 150, 120}}, {{180, 190, 200, 150}}},
        {"a hole over an area's corner", {{0, 0, 150, 120}}, {{100, 100, 150, 120}}},
        {"an area inside a hole", {{0, 0, 300, 300}}, {{10, 10, 20, 20}}},
        {"two holes and areas that overlap",
         {{0, 0, 200, 100}, {150, 50, 200, 120}},
         {{100, 20, 150, 200}, {120, 40, 60, 60}, {400, 400, 5, 5}}},
        {"a small hole is painted over after all", {{10, 10, 40, 40}}, {{0, 0, 100, 100}}},
        {"a hole within another", {{0, 0, 300, 200}, {10, 10, 200, 150}}, {{0, 0, 400, 250}}},
    };
    // Right and bottom edges are exclusive, so rectangles that only touch share no pixel.
    const auto in = [](const PixelRect& r, int x, int y) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    };
    for (const Case& c : cases) {
        engine::sdl::KeptAreas kept;
        for (const PixelRect& rect : c.kept) {
            kept.Add(rect);
        }
        const std::vector<PixelRect> outside = kept.Outside(c.areas);
        // The areas reach no further than 405, so the grid of 420 also shows paint that spills
        // past their right and bottom edges.
        for (int y = 0; y < 420; y += 1) {
            for (int x = 0; x < 420; x += 1) {
                const bool wanted = std::any_of(c.areas.begin(), c.areas.end(),
                                                [&](const PixelRect& r) { return in(r, x, y); });
                // Asks the rectangles that KeptAreas reports, not the ones the case added: a hole
                // it did not take, or took in another shape, is judged by what it says it keeps.
                const bool isKept = std::any_of(kept.Rects().begin(), kept.Rects().end(),
                                                [&](const PixelRect& r) { return in(r, x, y); });
                const bool painted = std::any_of(outside.begin(), outside.end(),
                                                 [&](const PixelRect& r) { return in(r, x, y); });
                // Works both ways: a wanted pixel left out fails, and so does one painted inside a
                // kept rectangle or outside the areas. Pixels painted twice pass.
                ASSERT_EQ(painted, wanted && !isKept) << c.what << " at " << x << "," << y;
            }
        }
    }
}

// A panning camera over a floor with figures walking behind an interface
// of opaque panels (a plain one with a label on it, a nine-sliced one with
// rounded, soft corners and an icon on it) and a half transparent one.
class OpaqueInterface : public ::testing::Test {
protected:
    // Must match the size given to world_ in the constructor, as the test turns output pixels into
    // camera movement with it.
    static constexpr Vector2 kScreen{640.0f, 360.0f};

    // The camera is a reference into world_, so world_ has to be declared, and thereby built,
    // before camera_.
    OpaqueInterface()
        : world_(640, 360), camera_(world_.AddCamera({0.0f, 0.0f}, {0.1f, 0.1f, 0.3f, 1.0f})) {
        engine::GameObject& floorObject = world_.scene.CreateGameObject("Floor");
        auto& floor = floorObject.AddComponent<engine::Tilemap>();
        floorObject.AddComponent<engine::TilemapRenderer>().SetSortingOrder(0);
        tiles_ = {OverlappingTile("corners.svg"), OverlappingTile("frame.svg"),
                  OverlappingTile("green.svg")};
        for (int y = -14; y <= 14; ++y) {
            for (int x = -14; x <= 14; ++x) {
                // Leaves a cell empty where x and y differ by a multiple of five, such as 0, 0 or
                // 6, 1, so the floor has gaps as well as tiles.
                if ((x * 7 + y * 3) % 5 != 0) {
                    // The sum of x and y goes down to -28; adding 28 keeps the remainder from
                    // being negative, which as a size_t would index far outside the three tiles.
                    floor.SetTile({x, y, 0}, tiles_[static_cast<size_t>((x + y + 28) % 3)]);
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            walkers_.push_back(&world_.AddSprite(
                "Walker",
                SolidSprite(i == 1 ? "corners.svg" : "red.svg", {0.5f, 0.8f}, {0.5f, 0.0f}),
                {-2.0f + 1.5f * static_cast<float>(i), -0.5f}));
            // Above the floor, whose order is 0.
            walkers_.back()->SetSortingOrder(1);
        }
        engine::GameObject& canvas = world_.scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        plain_ = &world_.AddUiElement(canvas, "Plain", {40.0f, 200.0f, 220.0f, 120.0f})
                      .AddComponent<engine::Image>();
        plain_->SetSprite(SolidSprite("frame.svg", {1.0f, 1.0f}));
        // The label is a child of the plain panel, and the icon below one of the sliced panel, so
        // both panels have something drawn on them that must survive being kept.
        label_ =
            &world_.AddUiElement(plain_->GetGameObject(), "Label", {20.0f, 40.0f, 180.0f, 40.0f})
                 .AddComponent<engine::Text>();
        label_->SetText("Play");
        auto rounded = SolidSprite("rounded.svg", {1.5f, 1.0f});
        rounded->border = {16.0f, 16.0f, 16.0f, 16.0f};
        sliced_ = &world_.AddUiElement(canvas, "Sliced", {300.0f, 30.0f, 310.0f, 110.0f})
                       .AddComponent<engine::Image>();
        sliced_->SetSprite(rounded);
        sliced_->SetType(engine::Image::Type::Sliced);
        auto& icon =
            world_.AddUiElement(sliced_->GetGameObject(), "Icon", {20.0f, 20.0f, 64.0f, 64.0f})
                .AddComponent<engine::Image>();
        icon.SetSprite(SolidSprite("corners.svg", {1.0f, 1.0f}));
        faded_ = &world_.AddUiElement(canvas, "Faded", {330.0f, 200.0f, 200.0f, 130.0f})
                      .AddComponent<engine::Image>();
        faded_->SetSprite(SolidSprite("green.svg", {1.0f, 1.0f}));
        // The alpha of 0.5 lets the moving world show through, so this panel's pixels have to be
        // painted again when what is behind them changes.
        faded_->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
        world_.Draw();  // activates the scene, every picture at hand
    }

    RenderWorld world_;
    engine::Camera& camera_;
    std::vector<std::shared_ptr<engine::TileBase>> tiles_;
    // These pointers, like the ones below, refer to components of the scene in world_; they let
    // the steps change single parts of it.
    std::vector<engine::SpriteRenderer*> walkers_;
    engine::Image* plain_ = nullptr;
    engine::Image* sliced_ = nullptr;
    engine::Image* faded_ = nullptr;
    engine::Text* label_ = nullptr;
};

// Frame after frame, the picture painted around the kept panels is the one a
// whole frame paints: while the interface holds the panels are kept, and
// once it changes (a tint, a move, a label, a fade) it is painted again.
TEST_F(OpaqueInterface, PanelsKeptOverAMovingWorldShowTheWholePicture) {
    struct Step {
        const char* what;
        Vector2 pan;  // output pixels
        std::function<void()> change;
        bool keeps;  // panels are left as the output held them
    };
    // The steps build on each other: a tint, position or text set in one stays for those after it,
    // so their order matters. A step that changes the interface expects no kept panel at all, not
    // even an untouched one, and the step after it expects panels kept again. Once the plain panel
    // has faded to 0.6, the sliced one is the only panel without a see-through tint, and it alone
    // accounts for the last two steps keeping something.
    const Step steps[] = {
        {"a pan", {3.0f, 1.0f}, [] {}, true},
        {"figures walk behind the panels",
         {0.0f, 0.0f},
         [&] {
             WalkBy(*walkers_[0], {0.4f, 1.2f});
             WalkBy(*walkers_[1], {1.1f, -1.0f});
         },
         true},
        {"and out again during a pan",
         {-2.0f, 3.0f},
         [&] {
             WalkBy(*walkers_[0], {-0.5f, -0.9f});
             WalkBy(*walkers_[2], {0.3f, 0.4f});
         },
         true},
        {"the label changes", {1.0f, 0.0f}, [&] { label_->SetText("Play on"); }, false},
        {"the same again, panned", {2.0f, -2.0f}, [] {}, true},
        {"the plain panel is tinted",
         {0.0f, 0.0f},
         [&] {
             plain_->SetColor({1.0f, 0.5f, 0.5f, 1.0f});
         },
         false},
        {"the sliced panel moves",
         {-1.0f, 1.0f},
         [&] {
             sliced_->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                 {290.0f, 40.0f});
         },
         false},
        {"a figure walks behind the moved panel",
         {0.0f, 0.0f},
         [&] {
             WalkBy(*walkers_[1], {0.2f, 0.3f});
         },
         true},
        {"the plain panel fades",
         {1.0f, 1.0f},
         [&] {
             plain_->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
         },
         false},
        {"a pan under the faded panel",
         {4.0f, 0.0f},
         [&] {
             WalkBy(*walkers_[0], {0.2f, 0.6f});
         },
         true},
        {"a long pan", {120.0f, -40.0f}, [] {}, true},
    };
    // The reference has its own output of the same size and draws the same scene, so a difference
    // can only come from how the frame was painted.
    engine::sdl::HeadlessRenderer whole(world_.context, world_.renderer.Size().width,
                                        world_.renderer.Size().height, PLENKOR_TEST_DATA_DIR);
    engine::sdl::SceneRenderer& renderer = world_.renderer.Renderer();
    // The first step already expects panels kept from the frame before it, so one frame is shown
    // ahead of the loop.
    ASSERT_TRUE(world_.ShowFrame());
    for (const Step& step : steps) {
        // The camera and the scene change before the single frame of the step, so that frame has
        // to cope with both at once.
        PanByPixels(camera_, step.pan, kScreen);
        step.change();
        ASSERT_TRUE(world_.ShowFrame()) << step.what;
        EXPECT_EQ(!renderer.LastKeptAreas().empty(), step.keeps) << step.what;
        // Drawn after the step's frame with nothing changed in between, so both pictures show the
        // same state. A panel kept wrongly would show up here as stale pixels.
        whole.Render(world_.scene);
        EXPECT_EQ(DifferingPixels(world_.renderer.ReadPixels(), whole.ReadPixels()), 0)
            << step.what;
    }
}

}  // namespace
}  // namespace sdltest
