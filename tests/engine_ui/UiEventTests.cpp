/*
 * Drives UI widgets on a headless 800 x 600 screen and checks which object a pointer hits, what a
 * click or drag changes and which callbacks run. The fixture builds the scene but keeps it in
 * pending, so that a test adds its first widgets and only then calls Start, which hands the scene
 * to the frame loop. Most tests feed pointer positions straight to the scene's EventSystem and
 * read back counters or vectors filled through subscriptions. The last test goes through the
 * context's Input and the loop's input step instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// An 800 x 600 screen with one canvas (one unit per pixel).
class UiEventTest : public ::testing::Test {
protected:
    UiEventTest() {
        context.app.SetScreenSize(800, 600);
        auto owned = std::make_unique<Scene>(context, "UI");
        // The raw pointer is taken before ownership moves to pending and later to the loop, so the
        // tests can go on using the scene after Start.
        scene = owned.get();
        canvasObject = &scene->CreateGameObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
        pending = std::move(owned);
    }

    // Call this once per test: pending is null afterwards.
    void Start() { loop.SetScene(std::move(pending)); }
    EventSystem& Events() { return scene->System<EventSystem>(); }

    // A rectangle at (x, y) of w x h in canvas units, lower-left anchored.
    GameObject& Box(const std::string& name, float x, float y, float w, float h,
                    GameObject* parent = nullptr) {
        // An object without a given parent goes under the fixture's canvas, so a widget for a
        // second canvas must name its root.
        GameObject& object = scene->CreateGameObject(name, parent ? parent : canvasObject);
        auto& rect = object.AddComponent<RectTransform>();
        // With both anchors and the pivot in the lower-left corner, the anchored position is the
        // rectangle's own lower-left corner and the size delta is its full size. The numbers
        // passed in can thus be compared directly with pointer positions.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({w, h});
        // The image is what the pointer can hit. Tests that want an object to be passed through
        // turn its raycast target off.
        object.AddComponent<Image>();
        return object;
    }

    Button& ButtonAt(const std::string& name, float x, float y, int& clicks,
                     GameObject* parent = nullptr) {
        GameObject& object = Box(name, x, y, 100, 50, parent);
        Button& button = object.AddComponent<Button>();
        // The counter is captured by reference, so it must live at least until the last click of
        // the test.
        subscriptions.push_back(button.OnClick().Subscribe([&clicks] { ++clicks; }));
        return button;
    }

    // The order of these members matters: the loop is built on the context and the driver on the
    // loop. Destruction runs the other way, so the context goes last.
    Context context;
    FrameLoop loop{context};
    HeadlessDriver driver{loop};
    std::unique_ptr<Scene> pending;
    Scene* scene = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<Subscription> subscriptions;
};

TEST_F(UiEventTest, AClickNeedsPressAndReleaseOverTheSameButton) {
    int a = 0;
    int b = 0;
    ButtonAt("A", 0, 0, a);
    ButtonAt("B", 200, 0, b);
    Start();
    Events().Click({50, 25});
    EXPECT_EQ(a, 1);
    // A covers x 0..100 and B covers x 200..300, so this press belongs to A and the release at x
    // 250 to B. Neither may count it.
    Events().PointerDown({50, 25});
    Events().PointerUp({250, 25});  // released over another button
    Events().PointerDown({250, 25});
    Events().PointerUp({500, 500});  // released over nothing
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(UiEventTest, TheTopmostTargetTakesTheHitAcrossSiblingsAndSortOrders) {
    int under = 0;
    int over = 0;
    int otherCanvas = 0;
    ButtonAt("Under", 0, 0, under);
    ButtonAt("Over", 50, 0, over);
    Start();
    Events().Click({75, 25});  // both overlap here; the later sibling draws on top
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // The second canvas is a root object of its own. Its button covers x 0..100, so x 75 now lies
    // in all three buttons, and sort order 10 beats the 5 given to the first canvas.
    GameObject& popupRoot = scene->CreateGameObject("Popup Canvas");
    popupRoot.AddComponent<Canvas>().SetSortOrder(10);
    popupRoot.AddComponent<RectTransform>();
    ButtonAt("Popup", 0, 0, otherCanvas, &popupRoot);
    canvas->SetSortOrder(5);
    Events().Click({75, 25});
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(UiEventTest, CanvasGroupsLetClicksThroughOrLockButtons) {
    int back = 0;
    int front = 0;
    ButtonAt("Back", 0, 0, back);
    // The panel is a later sibling of Back and covers it completely, so the pointer reaches Back
    // only when the panel lets it through.
    GameObject& panel = Box("Panel", 0, 0, 400, 400);
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    ButtonAt("Front", 0, 0, front, &panel);
    Start();

    group.SetInteractable(false);  // still blocks: nothing behind it reacts either
    Events().Click({10, 10});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 0);
    // A frame runs before each tint check after a group change, while a button's own
    // SetInteractable is expected to show at once, as the pressing test checks.
    driver.RunFrames(1);  // the locked button shows it
    const Image& frontImage = *scene->FindByName("Front")->GetComponent<Image>();
    EXPECT_EQ(frontImage.TintColor(), Selectable::ColorBlock{}.disabledColor);
    group.SetInteractable(true);
    driver.RunFrames(1);
    EXPECT_EQ(frontImage.TintColor(), Color::White());
    // Locking the group again first shows that its lock does not reach Back, which lies outside
    // the group.
    group.SetInteractable(false);

    group.SetBlocksRaycasts(false);  // the panel and its button let the pointer through
    Events().Click({10, 10});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(Events().HitTest({10, 10}), scene->FindByName("Back"));
}

TEST_F(UiEventTest, InactiveObjectsAndNonTargetsAreNotHit) {
    int clicks = 0;
    Button& button = ButtonAt("Button", 0, 0, clicks);
    GameObject& label = Box("Label", 0, 0, 100, 50, &button.GetGameObject());
    // The label covers the whole button and is drawn above it, so as a target it would be the
    // topmost hit at this point.
    label.GetComponent<Image>()->SetRaycastTarget(false);
    Start();
    Events().Click({10, 10});  // through the label to its button
    EXPECT_EQ(clicks, 1);
    // Switching off the button takes its child label out as well, which leaves nothing under the
    // pointer.
    button.GetGameObject().SetActive(false);
    EXPECT_EQ(Events().HitTest({10, 10}), nullptr);
    Events().Click({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, PressingTintsTheButtonWithoutTouchingItsColour) {
    int clicks = 0;
    Button& button = ButtonAt("Button", 0, 0, clicks);
    Image& image = *button.GetGameObject().GetComponent<Image>();
    // A colour other than white makes it visible if the tint were written into the image's own
    // colour. The same value is expected back after the pressed and disabled tints.
    image.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    Start();
    Events().PointerDown({10, 10});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image.TintColor(), button.Colors().pressedColor);
    // This release completes the one click expected below, before the button is disabled.
    Events().PointerUp({10, 10});
    button.SetInteractable(false);
    EXPECT_EQ(image.TintColor(), button.Colors().disabledColor);
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(clicks, 1);
    button.Press();  // refused while not interactable
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, AMaskClipsHitsOutsideItsViewport) {
    int clicks = 0;
    GameObject& viewport = Box("Viewport", 0, 0, 100, 100);
    viewport.AddComponent<RectMask>();
    // The viewport's own image must not take hits, so that only the button's clipped area decides
    // the result: (120, 60) is in the button but past the mask's edge at x 100, and (60, 60) is in
    // both.
    viewport.GetComponent<Image>()->SetRaycastTarget(false);
    ButtonAt("Inside", 50, 50, clicks, &viewport);  // reaches to 150, 100: half outside
    Start();
    Events().Click({120, 60});
    EXPECT_EQ(clicks, 0);
    Events().Click({60, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonClick) {
    int clicks = 0;
    GameObject& view = Box("Scroll View", 0, 0, 200, 200);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = scene->CreateGameObject("Content", &view);
    auto& contentRect = content.AddComponent<RectTransform>();
    // The content is as wide as the view and hangs from its top edge. At 600 high in a view of 200
    // it can scroll by 400, and its anchored y grows from 0 at the top to 400 at the bottom.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 600});
    scroll.SetContent(&contentRect);
    ButtonAt("Row", 0, 500, clicks, &content);
    Start();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);  // top shown

    Events().PointerDown({50, 150});
    Events().PointerMove({50, 250});  // drag up 100: the content moves up
    Events().PointerUp({50, 250});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 100.0f);
    // 100 of the 400 units are scrolled away: 1 - 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.75f);

    Events().PointerDown({50, 50});
    Events().PointerMove({50, 1000});  // far past the end: held at the bottom
    Events().PointerUp({50, 1000});
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);

    // Half of the 400 units gives y 200. The next call, with -3, is clamped to 0, the bottom.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentRect.AnchoredPosition().y, 200.0f);
    scroll.SetVerticalNormalizedPosition(-3.0f);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
}

TEST_F(UiEventTest, SlidersFollowThePointerAndTogglesFlip) {
    GameObject& sliderObject = Box("Slider", 100, 100, 200, 20);
    Slider& slider = sliderObject.AddComponent<Slider>();
    GameObject& fill = Box("Fill", 0, 0, 0, 0, &sliderObject);
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    std::vector<float> values;
    subscriptions.push_back(
        slider.OnValueChanged().Subscribe([&values](float v) { values.push_back(v); }));
    GameObject& toggleObject = Box("Toggle", 400, 100, 50, 50);
    Toggle& toggle = toggleObject.AddComponent<Toggle>();
    GameObject& check = Box("Check", 0, 0, 50, 50, &toggleObject);
    toggle.SetCheckGraphic(check.GetComponent<Image>());
    Start();

    // The slider covers x 100..300, so x 150 gives (150 - 100) / 200 = 0.25, already on the press.
    // x 250 gives 0.75, and x 500 is clamped to 1. The release at the same place must not report a
    // fourth value.
    Events().PointerDown({150, 110});
    Events().PointerMove({250, 110});
    Events().PointerMove({500, 110});
    Events().PointerUp({500, 110});
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    // The fill shows the value through its upper anchor, whose x is expected to equal the slider's
    // value.
    EXPECT_EQ(fill.GetComponent<RectTransform>()->AnchorMax(), (Vector2{1.0f, 1.0f}));
    slider.SetValueWithoutNotify(0.456f);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(slider.Value(), 0.456f);

    // The toggle starts off, and the check image's enabled flag follows its state.
    EXPECT_FALSE(check.GetComponent<Image>()->Enabled());
    Events().Click({410, 110});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetComponent<Image>()->Enabled());
}

TEST_F(UiEventTest, ADropdownOpensAListAndAClickOnAnOptionChoosesIt) {
    GameObject& object = Box("Dropdown", 100, 300, 200, 40);
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    GameObject& caption = Box("Caption", 0, 0, 200, 40, &object);
    Text& captionText = caption.AddComponent<Text>();
    // The caption covers the whole drop-down, so it has to let the click through.
    caption.GetComponent<Image>()->SetRaycastTarget(false);
    dropdown.SetCaptionText(&captionText);
    dropdown.AddOptions({"Low", "Medium", "High"});
    std::vector<int> chosen;
    subscriptions.push_back(
        dropdown.OnValueChanged().Subscribe([&chosen](int v) { chosen.push_back(v); }));
    Start();
    EXPECT_EQ(captionText.GetText(), "Low");

    Events().Click({150, 320});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Rows of 40 below the drop-down: the third ("High") spans y 180..220.
    Events().Click({150, 200});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(captionText.GetText(), "High");
    // The frame also clears away the first list before the drop-down is opened again.
    driver.RunFrames(1);  // the list objects are gone at the end of the frame

    Events().Click({150, 320});
    Events().Click({700, 500});  // a click elsewhere closes it without a choice
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(captionText.GetText(), "Low");
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(UiEventTest, TouchesAndTheMouseFromTheRunsInputClickButtons) {
    int clicks = 0;
    ButtonAt("Button", 0, 0, clicks);
    // Lets the loop step the context's input, so the touches and mouse buttons below reach the
    // button while frames run.
    loop.SetInputStep([this] { context.input.Step(); });
    Start();
    Input& input = context.input;
    // The touch begins and ends before any frame runs, so a tap shorter than a frame must still
    // count. It ends 2 pixels further on, still over the button.
    input.BeginTouch(3, {10, 10});
    input.EndTouch(3, {12, 10});
    driver.RunFrames(2);
    EXPECT_EQ(clicks, 1);

    input.MoveMouse({20, 20});
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    driver.RunFrames(2);
    EXPECT_EQ(clicks, 2);

    // A mouse press that also arrives as a finger counts once.
    input.BeginTouch(0, {20, 20});
    input.PressMouseButton(0);
    input.EndTouch(0, {20, 20});
    input.ReleaseMouseButton(0);
    driver.RunFrames(2);
    EXPECT_EQ(clicks, 3);

    // A cancelled touch must give no click, although it was over the button, and must not leave
    // its pointer held down.
    input.BeginTouch(1, {10, 10});
    input.CancelTouch(1);
    driver.RunFrames(2);
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(Events().IsPointerDown(1));
}

}  // namespace
}  // namespace engine
