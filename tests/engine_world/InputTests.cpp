/*
 * Feeds touches, keys and mouse buttons into the input model and checks what each frame shows of
 * them. Events are only queued when they are sent; Step() starts the next frame and applies them,
 * so a test sends, steps and then asks. Events that would hide one another in a single frame are
 * spread over several, which is why some tests step more often than they send.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Runs the given number of frames and notes the first touch's phase in each. A frame without a
// touch adds nothing, so the result can be shorter than frames.
std::vector<TouchPhase> PhasesOfFirstTouch(Input& input, int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
        input.Step();
        if (input.TouchCount() > 0) {
            phases.push_back(input.GetTouch(0).phase);
        }
    }
    return phases;
}

TEST(Input, SwipeGoesThroughEveryPhaseOneFrameEach) {
    Input input;
    // Three steps over a distance of (300, 300) move the finger by (100, 100) a frame. The press
    // takes a frame of its own, so the touch is there for four.
    input.QueueSwipe({500, 500}, {800, 800}, 3);
    input.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{500, 500}));
    input.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{600, 600}));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{100, 100}));
    input.Step();
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{700, 700}));
    input.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{800, 800}));
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    input.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST(Input, EventsOfOneFrameThatWouldHidePhasesWaitForTheNext) {
    Input input;
    // Down, move and up all before one frame: each phase still shows.
    input.BeginTouch(1, {10, 10});
    input.MoveTouch(1, {20, 10});
    input.EndTouch(1, {30, 10});
    // The move shares a frame with the release, and Ended is the phase that shows: two phases from
    // four frames, the last two having no touch.
    EXPECT_EQ(PhasesOfFirstTouch(input, 4),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    // Moves in one frame merge; a finger that does not move is Stationary.
    input.BeginTouch(2, {0, 0});
    input.Step();
    input.MoveTouch(2, {5, 0});
    input.MoveTouch(2, {9, 3});
    input.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last frame's position (0, 0), not from the merged move to (5,
    // 0).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{9, 3}));
    input.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{}));
    input.CancelTouch(2);
    EXPECT_EQ(PhasesOfFirstTouch(input, 2), std::vector<TouchPhase>{TouchPhase::Canceled});
}

TEST(Input, TouchesKeepTheOrderTheirFingersWentDown) {
    Input input;
    input.BeginTouch(7, {1, 1});
    input.Step();
    input.BeginTouch(3, {2, 2});
    input.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    input.EndTouch(7, {1, 1});
    input.Step();
    // An ended touch is still listed in the frame of its end, so a second step is needed before
    // finger 3 moves up to index 0.
    input.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
}

TEST(Input, KeysAndButtons) {
    Input input;
    input.PressKey(KeyCode::Q);
    input.PressKey(KeyCode::W);
    input.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    EXPECT_TRUE(input.AnyKey());
    input.PressKey(KeyCode::Q);  // a repeat changes nothing
    input.Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(input.GetKey(KeyCode::Q));
    input.ReleaseKey(KeyCode::Q);
    input.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(input.GetKey(KeyCode::Q));
    // A tap within one frame is held for one frame, released the next.
    input.PressKey(KeyCode::F11);
    input.ReleaseKey(KeyCode::F11);
    input.Step();
    EXPECT_TRUE(input.GetKey(KeyCode::F11));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::F11));
    input.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::F11));
    EXPECT_FALSE(input.GetKey(KeyCode::F11));
    // The mouse.
    input.MoveMouse({40, 50});
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    input.PressMouseButton(7);  // no such button: ignored
    // As with the key tap, the release waits for the next frame, so this one shows the press
    // alone.
    input.Step();
    EXPECT_EQ(input.MousePosition(), (Vector2{40, 50}));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.PointerReleasedThisFrame());
    input.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.GetMouseButton(7));
}

TEST(Input, ResetDropsEverything) {
    Input input;
    input.QueueSwipe({0, 0}, {100, 100}, 4);
    input.PressKey(KeyCode::Space);
    // One step is too few for this swipe, so Reset() finds events still queued; the step after it
    // would bring them up if they had survived.
    input.Step();
    input.Reset();
    input.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.HasPendingEvents());
}

}  // namespace
}  // namespace engine
