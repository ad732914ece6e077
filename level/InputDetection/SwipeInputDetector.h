#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"
#include "level/InputDetection/InputDetector.h"

namespace Assets::Scripts::InputDetection {

// Turns a finger's drag into a diagonal: both offsets since the last
// measuring point must exceed the threshold, so one long drag can give
// several directions and a pause of the finger restarts the measurement.
//
// A drag of the mouse pauses only after pointerStillSeconds without movement:
// a mouse reports its moves at its own rate (often every 16 ms or slower), so
// a frame between two of its events is not yet a pause, and counting it as
// one would restart every slow drag before it ever passed the threshold.
// Touches keep the rule that one still frame restarts.
class SwipeInputDetector : public InputDetector {
public:
    static constexpr float pointerStillSeconds = 0.05f;

    // The threshold is 5% of the screen height when the detector is made.
    explicit SwipeInputDetector(float screenHeightPixels);

    void DetectInput() override;

    float MinimumDragDistance() const { return minimumDragDistance_; }
    engine::Vector2 FingerDownPosition() const { return fingerDownPosition_; }
    engine::Vector2 FingerUpPosition() const { return fingerUpPosition_; }

private:
    void DetectSwipe();
    void RestartMeasurement(engine::Vector2 position);
    // A frame without movement: whether it counts as a pause.
    bool IsPause(const engine::Touch& touch);

    engine::Vector2 fingerDownPosition_;
    engine::Vector2 fingerUpPosition_;
    float minimumDragDistance_;
    float stillSeconds_ = 0.0f;  // since the pointer last moved
};

}  // namespace Assets::Scripts::InputDetection
