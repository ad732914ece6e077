/*
 * Each test builds a small scene, paints it into a 320 by 180 picture and reads pixels back to
 * check what the UI shows. Elements are laid out in canvas units with y up from the lower left,
 * while the picture counts y down from the top, so a canvas height h is found at row 180 - h. Text
 * is judged by counting bright pixels, images by probing single pixels away from edges. Tests that
 * change an element between frames keep one scene alive, so anything kept from an earlier frame
 * would show. The last test draws nothing and checks how font names turn into paths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <memory>

#include "engine/backends/sdl/FontLocator.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::Rect;
using engine::Vector2;

// A camera with a black background and one canvas over it.
class UiWorld : public RenderWorld {
public:
    explicit UiWorld(float canvasScale = 1.0f) {
        AddCamera({0.0f, 0.0f}, engine::Color::Black());
        canvasObject = &scene.CreateGameObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        // A scale of 0.5 asks for a reference of 640 x 360 units on the 320 x 180 picture, so one
        // unit covers half a pixel. At exactly 1 the canvas keeps its default scale mode.
        if (canvasScale != 1.0f) {
            canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
            canvas->SetReferenceResolution({320.0f / canvasScale, 180.0f / canvasScale});
        }
    }

    // An object laid out at a rectangle of canvas units from the lower left.
    engine::GameObject& AddElement(const std::string& name, Rect rect,
                                   engine::GameObject* parent = nullptr) {
        return AddUiElement(parent != nullptr ? *parent : *canvasObject, name, rect);
    }
    engine::Image& AddImage(const std::string& name, Rect rect, const std::string& file = "") {
        auto& image = AddElement(name, rect).AddComponent<engine::Image>();
        // Without a file the image gets no sprite, which leaves the caller free to set one that
        // needs a border first.
        if (!file.empty()) {
            image.SetSprite(SolidSprite(file, {1.0f, 1.0f}));
        }
        return image;
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Bright pixels inside and outside a picture rectangle (y down).
struct Ink {
    // The row limits start crossed over, so the first bright pixel replaces both. If nothing is
    // bright they stay that way, and bottom - top + 1 is hugely negative rather than 0.
    int inside = 0;
    int outside = 0;
    int top = 1 << 30;
    int bottom = -1;
};

// The whole picture is scanned, not just the rectangle, so ink that spills over is counted as
// outside. The row limits cover both kinds.
Ink InkOf(const engine::sdl::Image& image, int left, int top, int right, int bottom) {
    Ink ink;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba8 pixel = image.At(x, y);
            // The three channels must add up to at least 384. Yellow text passes with 510, but
            // pure red, green or blue reaches only 255 and is not counted as ink.
            if (pixel.r + pixel.g + pixel.b < 3 * 128) {
                continue;
            }
            // The right and bottom edges are excluded, so an element at x 100 with width 120 is
            // passed as 100 and 220.
            const bool in = x >= left && x < right && y >= top && y < bottom;
            ++(in ? ink.inside : ink.outside);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST(TextLabel, ItsGlyphsAreDrawnInsideItsRectangleInItsColour) {
    UiWorld world;
    auto& clock =
        world.AddElement("Clock", {100.0f, 60.0f, 120.0f, 60.0f}).AddComponent<engine::Text>();
    clock.SetText("12:34");
    clock.SetFontSize(32.0f);
    clock.SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    const engine::sdl::Image image = world.Draw();

    // Canvas heights 60 to 120 turn into rows 180 - 120 = 60 to 180 - 60 = 120, the same numbers
    // only because this rectangle is centred in the picture's height.
    const Ink ink = InkOf(image, 100, 60, 220, 120);
    EXPECT_GT(ink.inside, 150);
    EXPECT_EQ(ink.outside, 0);
    // Yellow text: full red and green, no blue, at the strongest pixel.
    bool yellow = false;
    // Smoothed glyph edges blend with the black background, so one pixel of nearly full colour is
    // enough, and both loops stop at it.
    for (int y = 60; y < 120 && !yellow; ++y) {
        for (int x = 100; x < 220 && !yellow; ++x) {
            yellow = Near(image.At(x, y), {255, 255, 0, 255}, 12);
        }
    }
    EXPECT_TRUE(yellow);
}

TEST(TextLabel, FontSizeFollowsTheCanvasScale) {
    // Every call builds its own world, with a label that fills the canvas: 640 x 360 units at
    // scale 0.5, which is again the whole picture.
    const auto inkHeight = [](float canvasScale) {
        UiWorld world(canvasScale);
        auto& label =
            world.AddElement("Title", {0.0f, 0.0f, 320.0f / canvasScale, 180.0f / canvasScale})
                .AddComponent<engine::Text>();
        label.SetText("HELLO");
        label.SetFontSize(40.0f);
        const Ink ink = InkOf(world.Draw(), 0, 0, 320, 180);
        // Both rows hold ink, hence the 1: rows 70 to 99 are 30 pixels high.
        return ink.bottom - ink.top + 1;
    };
    const int full = inkHeight(1.0f);
    const int half = inkHeight(0.5f);
    // This keeps the next check meaningful: at a height of 4 or less, its tolerance of 2 would
    // accept a label that did not shrink at all.
    EXPECT_GT(full, 20);
    EXPECT_NEAR(half, full / 2.0, 2.0);
}

TEST(TextLabel, MissingFontFileFallsBackAndSaysWhich) {
    // Declared before the world, so it is in place before anything is set up or drawn and is
    // destroyed after it.
    engine::LogCapture log;
    UiWorld world;
    auto& label =
        world.AddElement("Label", {0.0f, 0.0f, 320.0f, 180.0f}).AddComponent<engine::Text>();
    label.SetFont({"Nowhere", "nowhere-font.ttf"});
    label.SetText("Still here");
    EXPECT_GT(InkOf(world.Draw(), 0, 0, 320, 180).inside, 100);
    EXPECT_TRUE(log.Contains("nowhere-font.ttf"));
}

struct FillCase {
    // Used as the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    engine::Image::FillMethod method;
    // The meaning depends on the method: 0 is the left for Horizontal but the bottom for Vertical,
    // and 2 is the top for Radial360.
    int origin;
    float amount;
    Vector2 filledPoint;  // fractions of the rectangle, from the lower left
    Vector2 emptyPoint;
};

class FilledImage : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledImage, ShowsOnlyItsFillAmountFromItsOrigin) {
    const FillCase& c = GetParam();
    UiWorld world;
    const Rect rect{60.0f, 40.0f, 200.0f, 100.0f};
    engine::Image& bar = world.AddImage("Bar", rect, "white.svg");
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    bar.SetFillAmount(c.amount);
    const engine::sdl::Image image = world.Draw();
    const auto pixel = [&](Vector2 fraction) {
        // For VerticalFromBottom the filled point lies at row 180 - (40 + 20) = 120 and the empty
        // one at row 100, ten rows either side of the fill's edge at 110. A fraction of exactly 0
        // in y would give row 140, just below the rectangle, so points must stay off the edges.
        return image.At(static_cast<int>(rect.x + fraction.x * rect.width),
                        static_cast<int>(180.0f - (rect.y + fraction.y * rect.height)));
    };
    EXPECT_TRUE(Near(pixel(c.filledPoint), kWhite));
    EXPECT_TRUE(Near(pixel(c.emptyPoint), kBlack));
}

// The two points of a case lie on either side of the fill's edge, and they also tell the origins
// apart: a quarter from the right covers 0.75 to 1, so 0.9 is filled, while a quarter from the
// left would leave it empty.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImage,
    ::testing::Values(FillCase{"HorizontalFromLeft",
                               engine::Image::FillMethod::Horizontal,
                               0,
                               0.5f,
                               {0.4f, 0.5f},
                               {0.6f, 0.5f}},
                      FillCase{"HorizontalFromRight",
                               engine::Image::FillMethod::Horizontal,
                               1,
                               0.25f,
                               {0.9f, 0.5f},
                               {0.6f, 0.5f}},
                      FillCase{"VerticalFromBottom",
                               engine::Image::FillMethod::Vertical,
                               0,
                               0.3f,
                               {0.5f, 0.2f},
                               {0.5f, 0.4f}},
                      // A quarter turn clockwise from the top fills the upper right quarter.
                      FillCase{"RadialFromTopClockwise",
                               engine::Image::FillMethod::Radial360,
                               2,
                               0.25f,
                               {0.8f, 0.8f},
                               {0.2f, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilledImage, EmptyHasNoFilledPoint) {
    UiWorld world;
    // The bar covers the whole picture, so a stray bright pixel anywhere counts as inside.
    engine::Image& bar = world.AddImage("Bar", {0.0f, 0.0f, 320.0f, 180.0f}, "white.svg");
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillAmount(0.0f);
    EXPECT_EQ(InkOf(world.Draw(), 0, 0, 320, 180).inside, 0);
}

TEST(SlicedImage, KeepsItsBordersWhenStretched) {
    UiWorld world;
    engine::Image& panel = world.AddImage("Panel", {20.0f, 40.0f, 240.0f, 80.0f});
    auto sprite = SolidSprite("frame.svg", {0.75f, 0.75f});  // 48 x 48 source pixels
    sprite->border = {8.0f, 8.0f, 8.0f, 8.0f};
    panel.SetSprite(sprite);
    panel.SetType(engine::Image::Type::Sliced);
    const engine::sdl::Image image = world.Draw();
    // Rectangle on the picture: x 20..260, y 60..140 (y down).
    EXPECT_TRUE(PixelIs(image, 23, 100, kRed));    // left border
    // This is 12 pixels in from the left edge at 20. Had the whole sprite been stretched from 48
    // to 240, its border would be 40 pixels wide and this pixel red.
    EXPECT_TRUE(PixelIs(image, 32, 100, kGreen));  // just inside the 8-pixel border
    EXPECT_TRUE(PixelIs(image, 256, 100, kRed));   // right border
    EXPECT_TRUE(PixelIs(image, 140, 63, kRed));    // top border
    // Plain stretching from 48 to 80 would make the top border about 13 rows high, so row 72, 12
    // rows in, would still be red.
    EXPECT_TRUE(PixelIs(image, 140, 72, kGreen));
    EXPECT_TRUE(PixelIs(image, 140, 100, kGreen));  // the stretched centre
}

// A sliced picture is put together once at its drawn size and reused: from
// one frame to the next it follows its colour, its size and its place, and
// a half-transparent one still shows what lies below it.
TEST(SlicedImage, FollowsItsColourSizeAndPlaceFromFrameToFrame) {
    UiWorld world;
    // Added before the panel and therefore drawn under it; the last step needs its blue to show
    // through.
    world.AddImage("Below", {0.0f, 0.0f, 320.0f, 180.0f}, "blue.svg");
    engine::Image& panel = world.AddImage("Panel", {20.0f, 40.0f, 240.0f, 80.0f});
    auto sprite = SolidSprite("frame.svg", {0.75f, 0.75f});  // 48 x 48 source pixels
    sprite->border = {8.0f, 8.0f, 8.0f, 8.0f};
    panel.SetSprite(sprite);
    panel.SetType(engine::Image::Type::Sliced);
    auto& transform = *panel.GetGameObject().GetComponent<engine::RectTransform>();
    struct Step {
        const char* what;
        std::function<void()> apply;
        int x, y;  // a pixel of the picture (y down)
        Rgba8 expected;
    };
    // The steps build on each other, so their order matters. The panel first spans x 20..260;
    // widening keeps the left edge and moves the right one to 300, so 296 is border and 256 now
    // lies in the centre. Moving keeps the new width and gives 0..280, which puts x 3 in the left
    // border.
    const std::vector<Step> steps = {
        {"as made", [] {}, 140, 100, kGreen},
        {"tinted",
         [&] {
             // A tint multiplies each channel, so the red border under a blue tint has nothing
             // left and turns black.
             panel.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
         },
         23, 100, kBlack},
        {"back to white", [&] { panel.SetColor(engine::Color::White()); }, 23, 100, kRed},
        {"wider",
         [&] {
             transform.SetSizeDelta({280.0f, 80.0f});
         },
         296, 100, kRed},
        {"wider, its old edge", [] {}, 256, 100, kGreen},
        {"moved",
         [&] {
             transform.SetAnchoredPosition({0.0f, 40.0f});
         },
         3, 100, kRed},
        {"half transparent",
         [&] {
             // Half of the green centre and half of the blue below give 0, 128, 128.
             panel.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
         },
         140,
         100,
         {0, 128, 128, 255}},
    };
    for (const Step& step : steps) {
        step.apply();
        const engine::sdl::Image image = world.DrawFrame();
        EXPECT_TRUE(PixelIs(image, step.x, step.y, step.expected, 10)) << step.what;
    }
}

// A tint that holds is put into a copy of the picture after its first frame;
// every frame shows the same colour, and a new tint is followed at once.
TEST(TintedImage, ShowsItsTintInEveryFrameItHolds) {
    struct Tint {
        engine::Color color;
        Rgba8 expected;  // over the black background
    };
    // Over black each channel comes to 255 x colour x alpha, so 0.5 gives about 128 whether it
    // stands in the colour or in the alpha. White comes last to show that no earlier tint sticks.
    const Tint tints[] = {
        {{0.5f, 0.0f, 1.0f, 1.0f}, {128, 0, 255, 255}},
        {{1.0f, 1.0f, 1.0f, 0.5f}, {128, 128, 128, 255}},
        {{0.0f, 1.0f, 0.0f, 0.5f}, {0, 128, 0, 255}},
        {engine::Color::White(), kWhite},
    };
    UiWorld world;
    engine::Image& image = world.AddImage("Icon", {100.0f, 50.0f, 80.0f, 60.0f}, "white.svg");
    for (const Tint& tint : tints) {
        image.SetColor(tint.color);
        // The same tint is drawn three times so that the first frame and the later ones are both
        // checked, at the icon's centre.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(PixelIs(world.DrawFrame(), 140, 100, tint.expected, 3))
                << tint.color.r << " " << tint.color.g << " " << tint.color.b << " " << tint.color.a
                << ", frame " << frame;
        }
    }
}

TEST(CanvasGroup, ItsAlphaFadesEverythingBelowIt) {
    UiWorld world;
    engine::GameObject& group = world.AddElement("Menu", {0.0f, 0.0f, 320.0f, 180.0f});
    // The group object has no image of its own; its alpha has to reach the two children added
    // below, one with a sprite and one without.
    group.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    engine::GameObject& inner = world.AddElement("Button", {40.0f, 40.0f, 100.0f, 100.0f}, &group);
    inner.AddComponent<engine::Image>().SetSprite(SolidSprite("white.svg", {1.0f, 1.0f}));
    auto& plain = world.AddElement("Plain", {180.0f, 40.0f, 100.0f, 100.0f}, &group)
                      .AddComponent<engine::Image>();
    plain.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    const engine::sdl::Image image = world.Draw();
    // The centre of the button: canvas 40..140 is also rows 40..140. White at half alpha over
    // black gives 128.
    EXPECT_TRUE(PixelIs(image, 90, 90, {128, 128, 128, 255}, 6));
    EXPECT_TRUE(PixelIs(image, 230, 90, {128, 0, 0, 255}, 6));  // a plain rectangle fades too
}

}  // namespace
}  // namespace sdltest

namespace sdltest {
namespace {

// Content names fonts the way its fonts list does; each form is found, and a
// font that is nowhere is reported as not found rather than guessed.
TEST(FontLocator, FindsFontsAsContentNamesThem) {
    const std::string content = PLENKOR_TEST_DATA_DIR;
    // The test needs this font installed on the machine. Only the file name is checked in the
    // result, as the folder in front of it may differ between systems; the full path then serves
    // as the reference for the bare name and the fallback.
    const std::string underSystemFolder =
        engine::sdl::FontLocator::Find("truetype/dejavu/DejaVuSans.ttf", content);
    EXPECT_NE(underSystemFolder.find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_EQ(engine::sdl::FontLocator::Find("DejaVuSans.ttf", content), underSystemFolder);
    EXPECT_EQ(engine::sdl::FontLocator::Find("no-such-font.ttf", content), "");
    // A file in the content folder comes back as that folder, a slash and the name, compared as
    // exact text.
    EXPECT_EQ(engine::sdl::FontLocator::Find("red.svg", content), content + "/red.svg");
    EXPECT_EQ(engine::sdl::FontLocator::FallbackFont(), underSystemFolder);
}

}  // namespace
}  // namespace sdltest
