/*
 * Measures the drag of touch 0 from a start point and broadcasts a diagonal once both offsets are
 * large enough. Began sets both points, Moved and Ended advance fingerDownPosition_ and test the
 * distance, and a pause starts the measurement afresh. fingerUpPosition_ holds the start of the
 * measurement, not the place where the finger was lifted, and it jumps to the current point after
 * each broadcast.
 */
#include "level/InputDetection/SwipeInputDetector.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Assets::Scripts::InputDetection {

namespace {

constexpr float kDragFractionOfScreenHeight = 0.05f;
// Frame steps add up in floats: three 1/60 s frames are a pause of 50 ms.
constexpr float kStillTolerance = 1e-4f;

}  // namespace

SwipeInputDetector::SwipeInputDetector(float screenHeightPixels)
    : minimumDragDistance_(kDragFractionOfScreenHeight * screenHeightPixels) {}

void SwipeInputDetector::DetectInput() {
    const engine::Input& input = GetContext().input;
    if (input.TouchCount() == 0) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            RestartMeasurement(touch.position);
            break;
        case engine::TouchPhase::Stationary:
            if (IsPause(touch)) {
                RestartMeasurement(touch.position);
            }
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Ended:
            stillSeconds_ = 0.0f;
            fingerDownPosition_ = touch.position;
            DetectSwipe();
            break;
        case engine::TouchPhase::Canceled:
            break;
    }
}

void SwipeInputDetector::RestartMeasurement(engine::Vector2 position) {
    fingerUpPosition_ = position;
    fingerDownPosition_ = position;
    stillSeconds_ = 0.0f;
}

// Any source but the mouse pauses on a single still frame; for the mouse, still frames add up in
// stillSeconds_, which a move sets back to zero.
bool SwipeInputDetector::IsPause(const engine::Touch& touch) {
    if (touch.source != engine::TouchSource::Mouse) {
        return true;
    }
    // Real time: a pause of the hand is a pause even while the game is frozen.
    stillSeconds_ += GetTime().UnscaledDeltaTime();
    return stillSeconds_ >= pointerStillSeconds - kStillTolerance;
}

// Past the threshold neither offset is zero, so the two signs alone choose the corner, with y
// growing upward. On a screen 1000 pixels high the threshold is 50: offsets of (60, -70) give SE,
// while (200, 40) give nothing.
void SwipeInputDetector::DetectSwipe() {
    const float dy = fingerDownPosition_.y - fingerUpPosition_.y;
    const float dx = fingerDownPosition_.x - fingerUpPosition_.x;
    // A swipe is always diagonal: both offsets must pass the threshold.
    if (std::abs(dy) <= minimumDragDistance_ || std::abs(dx) <= minimumDragDistance_) {
        return;
    }
    InputDirection direction = InputDirection::SW;
    if (dx > 0.0f) {
        direction = dy > 0.0f ? InputDirection::NE : InputDirection::SE;
    } else {
        direction = dy > 0.0f ? InputDirection::NW : InputDirection::SW;
    }
    BroadcastInputDetected(direction);
    fingerUpPosition_ = fingerDownPosition_;
}

}  // namespace Assets::Scripts::InputDetection
