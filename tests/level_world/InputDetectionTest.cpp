/*
 * Tests how swipes and keys become one of four diagonal directions. Each test builds a scene in
 * which both detectors raise the same event, feeds touches or key presses into the context's input
 * and runs frames; the directions heard land in one vector. A swipe is measured from an origin
 * that jumps to the pointer when a direction is given and when the pointer pauses. Input is fed
 * before the frame that should see it, so the grouping of calls between frames is part of each
 * case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "level/InputDetection/InputDetectorManager.h"
#include "level/InputDetection/KeyboardInputDetector.h"
#include "level/InputDetection/SwipeInputDetector.h"

using Assets::Scripts::InputDetection::InputDetectedEvent;
using Assets::Scripts::InputDetection::InputDetectorManager;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::InputDetection::KeyboardInputDetector;
using Assets::Scripts::InputDetection::SwipeInputDetector;
using engine::KeyCode;
using engine::Vector2;

namespace {

// Both detectors under a manager, on a 1920-pixel-high screen (threshold 96).
class Detectors : public ::testing::Test {
protected:
    // Called at the start of each test and not from SetUp, because the keyboard flag differs.
    // Everything is wired before the scene enters the loop, and the input step is installed so
    // that the frames process the touches and keys fed to the context.
    void Build(bool useKeyboard) {
        loop.SetInputStep([this] { context.input.Step(); });
        auto scene = std::make_unique<engine::Scene>(context, "Input");
        engine::GameObject& object = scene->CreateGameObject("Input");
        swipe = &object.AddComponent<SwipeInputDetector>(1920.0f);
        swipe->onInputDetected = event;
        auto& keyboard = object.AddComponent<KeyboardInputDetector>();
        keyboard.onInputDetected = event;
        auto& manager = object.AddComponent<InputDetectorManager>();
        manager.swipeInputDetector = swipe;
        manager.keyboardInputDetector = &keyboard;
        manager.SetUseKeyboard(useKeyboard);
        keyboardRef = &keyboard;
        loop.SetScene(std::move(scene));
        heard = event.Subscribe([this](InputDirection d) { directions.push_back(d); });
    }
    void Frame() { driver.RunFrames(1); }
    void DragAtRate(engine::TouchSource source, int eventMilliseconds);

    engine::Context context;
    engine::FrameLoop loop{context};
    engine::HeadlessDriver driver{loop};
    // Declared before heard, so the subscription is destroyed before the event.
    InputDetectedEvent event;
    engine::Subscription heard;
    std::vector<InputDirection> directions;
    SwipeInputDetector* swipe = nullptr;
    // A Ref and not a plain pointer, because it turns false once the component is destroyed.
    engine::Ref<KeyboardInputDetector> keyboardRef;
};

}  // namespace

TEST_F(Detectors, ASwipeNeedsBothOffsetsPastFivePercentOfTheScreen) {
    Build(false);
    ASSERT_FLOAT_EQ(swipe->MinimumDragDistance(), 96.0f);
    // The offset from (500, 500) has to exceed 96 on both axes: (600, 597) is off by 100 and 97
    // and counts, while (600, 596) is off by exactly 96 on y and does not. A purely horizontal or
    // vertical move gives nothing, even at 300 or 200 units. A larger y means north.
    const struct {
        Vector2 to;
        std::optional<InputDirection> expected;
    } cases[] = {
        {{600, 597}, InputDirection::NE}, {{600, 596}, std::nullopt},
        {{400, 380}, InputDirection::SW}, {{603, 380}, InputDirection::SE},
        {{380, 620}, InputDirection::NW}, {{800, 500}, std::nullopt},
        {{500, 300}, std::nullopt},
    };
    int finger = 0;
    for (const auto& c : cases) {
        directions.clear();
        context.input.BeginTouch(finger, {500, 500});
        Frame();
        context.input.MoveTouch(finger, c.to);
        Frame();
        const std::vector<InputDirection> expected =
            c.expected ? std::vector<InputDirection>{*c.expected} : std::vector<InputDirection>{};
        EXPECT_EQ(directions, expected) << "to " << c.to.x << ", " << c.to.y;
        context.input.EndTouch(finger, c.to);
        Frame();
        ++finger;
    }
}

TEST_F(Detectors, OneLongDragGivesADirectionEachTimeTheThresholdIsPassedAgain) {
    Build(false);
    context.input.BeginTouch(0, {500, 500});
    Frame();
    context.input.MoveTouch(0, {400, 380});
    Frame();
    EXPECT_EQ(swipe->FingerUpPosition(), (Vector2{400, 380})) << "measured from here on";
    // Only 50 further on each axis, so no direction, and the origin must stay at (400, 380): the
    // next move ends 110 from there but just 60 from (350, 330).
    context.input.MoveTouch(0, {350, 330});
    Frame();
    context.input.MoveTouch(0, {290, 270});
    Frame();
    EXPECT_EQ(directions, (std::vector<InputDirection>{InputDirection::SW, InputDirection::SW}));
}

TEST_F(Detectors, ASwipeCompletedOnTheLiftingFrameCounts) {
    Build(false);
    context.input.BeginTouch(0, {500, 500});
    Frame();
    // The touch ends at a new place without a MoveTouch, 200 off on each axis, so the end position
    // must be measured too.
    context.input.EndTouch(0, {700, 300});
    Frame();
    EXPECT_EQ(directions, (std::vector<InputDirection>{InputDirection::SE}));
}

TEST_F(Detectors, APauseRestartsTheMeasurementAndOnlyTheFirstFingerCounts) {
    Build(false);
    context.input.BeginTouch(0, {500, 500});
    context.input.BeginTouch(1, {100, 100});
    Frame();
    context.input.MoveTouch(0, {560, 560});
    Frame();
    Frame();  // held still: measured from (560, 560) now
    context.input.MoveTouch(1, {900, 900});
    // 60 from the new origin but 120 from the start, so a direction here would mean the pause was
    // ignored. Finger 1 has gone 800 on each axis and must not count.
    context.input.MoveTouch(0, {620, 620});
    Frame();
    EXPECT_TRUE(directions.empty());
    context.input.MoveTouch(0, {700, 700});
    Frame();
    EXPECT_EQ(directions, (std::vector<InputDirection>{InputDirection::NE}));
}

// A steady drag from (500, 500) to (650, 650) over 300 ms, its moves reported
// every `eventMilliseconds`, played into 60 Hz frames: each event joins the
// first frame that starts at or after its time, as a window's event pump does.
void Detectors::DragAtRate(engine::TouchSource source, int eventMilliseconds) {
    const Vector2 from{500, 500};
    const Vector2 to{650, 650};
    constexpr int kDragMilliseconds = 300;
    context.input.BeginTouch(0, from, source);
    Frame();
    const double frameMs = 1000.0 * driver.Step();
    int nextEvent = eventMilliseconds;
    for (int frame = 1; nextEvent <= kDragMilliseconds + eventMilliseconds; ++frame) {
        const double now = frame * frameMs;
        Vector2 latest;
        bool moved = false;
        // The 1e-6 absorbs rounding where an event falls exactly on a frame, such as 50 ms on the
        // third. Of several events in one frame only the last position is passed on: at 8 ms the
        // first frame takes those at 8 and 16.
        for (; nextEvent <= kDragMilliseconds && nextEvent <= now + 1e-6;
             nextEvent += eventMilliseconds) {
            latest = from + (to - from) * (static_cast<float>(nextEvent) / kDragMilliseconds);
            moved = true;
        }
        // A frame without an event gets no MoveTouch: at 33 ms the first moves land on frames 2
        // and 4, leaving frame 3 idle.
        if (moved) {
            context.input.MoveTouch(0, latest);
        }
        // The last move has been fed but not yet played; the Frame after the loop does that.
        if (nextEvent > kDragMilliseconds) {
            break;
        }
        Frame();
    }
    Frame();
}

TEST_F(Detectors, ASlowMouseDragSurvivesTheFramesBetweenItsEventsButAFingerPauses) {
    Build(false);
    // At 8 and 16 ms no frame of the drag goes without an event, so both sources swipe. At 33 and
    // 50 ms idle frames restart a finger's measurement, and the 16.5 or 25 units per event stay
    // far below 96. The mouse keeps its origin and swipes once: at 50 ms it passes the threshold
    // at 100 units, and the 50 left are too few for a second.
    const struct {
        engine::TouchSource source;
        int eventMilliseconds;
        bool swipes;
    } cases[] = {
        {engine::TouchSource::Mouse, 8, true},    {engine::TouchSource::Mouse, 16, true},
        {engine::TouchSource::Mouse, 33, true},   {engine::TouchSource::Mouse, 50, true},
        {engine::TouchSource::Finger, 8, true},   {engine::TouchSource::Finger, 16, true},
        {engine::TouchSource::Finger, 33, false}, {engine::TouchSource::Finger, 50, false},
    };
    for (const auto& c : cases) {
        directions.clear();
        DragAtRate(c.source, c.eventMilliseconds);
        const std::vector<InputDirection> expected =
            c.swipes ? std::vector<InputDirection>{InputDirection::NE}
                     : std::vector<InputDirection>{};
        EXPECT_EQ(directions, expected)
            << (c.source == engine::TouchSource::Mouse ? "mouse" : "finger") << " every "
            << c.eventMilliseconds << " ms";
        // The next case reuses touch 0, so this one is ended and played out first.
        context.input.EndTouch(0, {650, 650});
        Frame();
        Frame();
    }
}

TEST_F(Detectors, AMousePointerHeldStillForLongerThanTheLimitRestartsTheMeasurement) {
    Build(false);
    // Each of the two moves is 60 units: the full 120 gives NE, but only 60 remain if the pause
    // reset the origin. Two still frames (33 ms) are tolerated and four (67 ms) are not, so the
    // limit lies between.
    const struct {
        int stillFrames;
        bool swipes;
    } cases[] = {{1, true}, {2, true}, {4, false}, {6, false}};
    for (const auto& c : cases) {
        directions.clear();
        context.input.BeginTouch(0, {500, 500}, engine::TouchSource::Mouse);
        Frame();
        context.input.MoveTouch(0, {560, 560});
        Frame();
        for (int i = 0; i < c.stillFrames; ++i) {
            Frame();  // no event: the pointer stands
        }
        context.input.MoveTouch(0, {620, 620});
        Frame();
        const std::vector<InputDirection> expected =
            c.swipes ? std::vector<InputDirection>{InputDirection::NE}
                     : std::vector<InputDirection>{};
        EXPECT_EQ(directions, expected) << c.stillFrames << " still frames of 1/60 s";
        context.input.EndTouch(0, {620, 620});
        Frame();
        Frame();
    }
}

TEST_F(Detectors, KeysBroadcastEveryFrameInTheirOrder) {
    Build(true);
    context.input.PressKey(KeyCode::Q);
    context.input.PressKey(KeyCode::W);
    Frame();
    Frame();
    // Two keys held over two frames give two entries: one direction a frame, repeated while the
    // keys are down.
    EXPECT_EQ(directions, (std::vector<InputDirection>{InputDirection::NW, InputDirection::NW}));
    // Released first, or they could still be heard in the cases below.
    context.input.ReleaseKey(KeyCode::Q);
    context.input.ReleaseKey(KeyCode::W);
    Frame();
    const struct {
        KeyCode key;
        InputDirection expected;
    } cases[] = {
        {KeyCode::A, InputDirection::SW},         {KeyCode::S, InputDirection::SE},
        {KeyCode::UpArrow, InputDirection::NE},   {KeyCode::RightArrow, InputDirection::SE},
        {KeyCode::DownArrow, InputDirection::SW}, {KeyCode::LeftArrow, InputDirection::NW}};
    for (const auto& c : cases) {
        directions.clear();
        context.input.PressKey(c.key);
        Frame();
        EXPECT_EQ(directions, (std::vector<InputDirection>{c.expected}));
        context.input.ReleaseKey(c.key);
        Frame();
    }
}

TEST_F(Detectors, WithoutTheKeyboardTheKeyboardDetectorIsDestroyed) {
    Build(false);
    Frame();
    EXPECT_FALSE(keyboardRef);
    // The input still receives the key, but with the detector gone nothing may turn it into a
    // direction.
    context.input.PressKey(KeyCode::W);
    Frame();
    EXPECT_TRUE(directions.empty());
}
