/*
 * Checks the values that UI layout and drawing are computed from: rectangles from anchors, canvas
 * scale factors, combined group settings and image colours. No frame is run: each test builds its
 * own context and scene, sets properties and reads the results straight back. The rectangle cases
 * run as one parameterised test, while the others trace one or a few set-ups by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Anchors are fractions of the parent and the pivot is a fraction of the rectangle itself. The
// size is added to the span between the anchors, so it is the full size only where both anchors
// meet, and a negative one leaves margins.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
    Rect expected;  // inside a parent at (100, 50) of 400 x 200
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleInItsParent) {
    Context context;
    Scene scene(context, "Layout");
    RectTransform& rect = scene.CreateGameObject("Rect").AddComponent<RectTransform>();
    const LayoutCase& c = GetParam();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.position);
    rect.SetSizeDelta(c.size);
    // The result includes the parent's origin. For "centred", the anchor point is (100 + 200, 50 +
    // 100) = (300, 150), and half of 40 x 20 is taken off to give (280, 140).
    EXPECT_EQ(rect.RectInParent({100.0f, 50.0f, 400.0f, 200.0f}), c.expected) << c.name;
}

// In "pivot top right" the whole size is taken off the anchor point: (300 - 40, 150 - 20) = (260,
// 130). In "stretched with margins" the width is 400 - 20 = 380 and the height 200 - 10 = 190,
// centred in the parent. In "top bar" the anchors lie on the parent's upper edge at y 250, so a
// height of 30 starts at 220.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40, 20}, {280, 140, 40, 20}},
        LayoutCase{"moved",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, -5},
                   {40, 20},
                   {290, 135, 40, 20}},
        LayoutCase{"pivot top right",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {1, 1},
                   {},
                   {40, 20},
                   {260, 130, 40, 20}},
        LayoutCase{"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, {100, 50, 400, 200}},
        LayoutCase{"stretched with margins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {},
                   {-20, -10},
                   {110, 55, 380, 190}},
        LayoutCase{"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 30}, {100, 220, 400, 30}},
        LayoutCase{
            "lower left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {105, 55, 10, 10}}));

TEST(CanvasScaling, ScalesWithTheScreenByWidthHeightOrABlend) {
    Context context;
    Scene scene(context, "Canvas");
    Canvas& canvas = scene.CreateGameObject("Canvas").AddComponent<Canvas>();
    const Vector2 screen{1920.0f, 1080.0f};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(screen), 1.0f);  // constant pixel size
    canvas.SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({960.0f, 720.0f});
    // 0 matches the width alone, 1920 / 960 = 2, and 1 matches the height alone, 1080 / 720 = 1.5.
    canvas.SetMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(screen), 2.0f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(screen), 1.5f);
    canvas.SetMatchWidthOrHeight(0.5f);
    // The blend is geometric: halfway between 2 and 1.5 is sqrt(2 * 1.5), about 1.732, and not the
    // average 1.75.
    EXPECT_NEAR(canvas.ScaleFactor(screen), std::sqrt(3.0f), 1e-5f);
    canvas.SetMatchWidthOrHeight(1.0f);
    // The canvas is the screen divided by the scale: 1920 / 1.5 = 1280 and 1080 / 1.5 = 720.
    EXPECT_EQ(canvas.CanvasRect(screen), (Rect{0, 0, 1280, 720}));
}

// Expand keeps the whole reference inside the canvas whatever the window's
// shape (the canvas grows along the longer side); Shrink keeps the canvas
// inside the reference. The blend value is ignored by both.
TEST(CanvasScaling, ExpandHoldsTheReferenceAndShrinkStaysInsideIt) {
    struct Case {
        Vector2 screen;
        Rect expanded;
        Rect shrunk;
    };
    Context context;
    Scene scene(context, "Canvas");
    Canvas& canvas = scene.CreateGameObject("Canvas").AddComponent<Canvas>();
    canvas.SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(0.5f);
    // Expand takes the smaller of the two ratios and Shrink the larger. For 800 x 600 they are 800
    // / 1280 = 0.625 and 600 / 720 = 0.8333, which gives 1280 x 960 and 960 x 720. Windows with
    // the shape of the reference get the same canvas from both.
    for (const Case& c : {Case{{800, 600}, {0, 0, 1280, 960}, {0, 0, 960, 720}},
                          Case{{720, 1280}, {0, 0, 1280, 2275.5556f}, {0, 0, 405, 720}},
                          Case{{640, 360}, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
                          Case{{3840, 2160}, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
                          Case{{2560, 720}, {0, 0, 2560, 720}, {0, 0, 1280, 360}}}) {
        canvas.SetMatch(Canvas::Match::Expand);
        const Rect expanded = canvas.CanvasRect(c.screen);
        canvas.SetMatch(Canvas::Match::Shrink);
        const Rect shrunk = canvas.CanvasRect(c.screen);
        for (const auto& [got, want] : {std::pair{expanded, c.expanded}, {shrunk, c.shrunk}}) {
            // The tolerance is needed because some scales are not exact, such as 1280 / 0.5625 =
            // 2275.5556 in the tall window.
            EXPECT_NEAR(got.width, want.width, 0.01f) << c.screen.x << "x" << c.screen.y;
            EXPECT_NEAR(got.height, want.height, 0.01f) << c.screen.x << "x" << c.screen.y;
        }
    }
}

TEST(CanvasScaling, ChildRectanglesAreInCanvasUnitsAndScreenPixels) {
    Context context;
    context.app.SetScreenSize(1600, 1200);
    Scene scene(context, "Canvas");
    GameObject& root = scene.CreateGameObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({800.0f, 600.0f});
    GameObject& panel = scene.CreateGameObject("Panel", &root);
    RectTransform& panelRect = panel.AddComponent<RectTransform>();
    // The scale is 1600 / 800 = 2, so the canvas is 800 x 600 units, and the panel fills its left
    // half, 400 x 600.
    panelRect.SetAnchors({0, 0}, {0.5f, 1});
    panelRect.SetSizeDelta({});
    GameObject& button = scene.CreateGameObject("Button", &panel);
    RectTransform& buttonRect = button.AddComponent<RectTransform>();
    buttonRect.SetSizeDelta({100, 50});
    // The button's anchors and pivot are left at their defaults, which centre it: the panel's
    // middle (200, 300) less half of 100 x 50 is (150, 275). The screen rectangle is this one
    // times 2.
    EXPECT_EQ(buttonRect.CanvasRectangle(), (Rect{150, 275, 100, 50}));
    EXPECT_EQ(buttonRect.ScreenRect(), (Rect{300, 550, 200, 100}));
    EXPECT_EQ(buttonRect.GetCanvas(), &canvas);
}

TEST(CanvasGroups, CombineDownTheHierarchyUnlessAGroupIgnoresItsParents) {
    Context context;
    Scene scene(context, "Groups");
    GameObject& outer = scene.CreateGameObject("Outer");
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    GameObject& inner = scene.CreateGameObject("Inner", &outer);
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    GameObject& leaf = scene.CreateGameObject("Leaf", &inner);

    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    outerGroup.SetInteractable(false);
    // Alphas multiply, 0.5 * 0.5 = 0.25, while one locked group is enough to lock everything below
    // it. Neither group was told to stop blocking raycasts, so the leaf still blocks.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

    // The inner group now ends the walk up the hierarchy, so only its own alpha of 0.5 and its own
    // unlocked state count.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));

    innerGroup.SetIgnoreParentGroups(false);
    outerGroup.SetEnabled(false);  // a disabled group has no say
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
}

TEST(Images, FillAmountIsClampedAndColourKeepsItsAlphaUnderATint) {
    Context context;
    Scene scene(context, "Image");
    GameObject& object = scene.CreateGameObject("Image");
    object.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = object.AddComponent<Image>();
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    image.SetColor({1.0f, 0.5f, 0.0f, 0.8f});
    image.SetTintColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(image.GetColor(), (Color{1.0f, 0.5f, 0.0f, 0.8f}));
    // The drawn colour multiplies colour, tint and the group's alpha: red 1 * 0.5, green 0.5 * 0.5
    // = 0.25, and alpha 0.8 * 1 * 0.5 = 0.4. The group counts although it sits on the image's own
    // object.
    const Color drawn = image.DrawColor();
    EXPECT_FLOAT_EQ(drawn.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn.g, 0.25f);
    EXPECT_FLOAT_EQ(drawn.a, 0.4f);
}

}  // namespace
}  // namespace engine
