#pragma once

#include "engine/core/Vector2.h"
#include "level/InputDetection/InputDetector.h"

namespace Assets::Scripts::InputDetection {

// Turns a finger's drag into a diagonal: both offsets since the last
// measuring point must exceed the threshold, so one long drag can give
// several directions and a pause of the finger restarts the measurement.
class SwipeInputDetector : public InputDetector {
public:
    // The threshold is 5% of the screen height when the detector is made.
    explicit SwipeInputDetector(float screenHeightPixels);

    void DetectInput() override;

    float MinimumDragDistance() const { return minimumDragDistance_; }
    engine::Vector2 FingerDownPosition() const { return fingerDownPosition_; }
    engine::Vector2 FingerUpPosition() const { return fingerUpPosition_; }

private:
    void DetectSwipe();

    engine::Vector2 fingerDownPosition_;
    engine::Vector2 fingerUpPosition_;
    float minimumDragDistance_;
};

}  // namespace Assets::Scripts::InputDetection
