#include "level/InputDetection/SwipeInputDetector.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/input/Input.h"

namespace Assets::Scripts::InputDetection {

namespace {

constexpr float kDragFractionOfScreenHeight = 0.05f;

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
        case engine::TouchPhase::Stationary:
            fingerUpPosition_ = touch.position;
            fingerDownPosition_ = touch.position;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Ended:
            fingerDownPosition_ = touch.position;
            DetectSwipe();
            break;
        case engine::TouchPhase::Canceled:
            break;
    }
}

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
