#pragma once

#include "engine/input/KeyCode.h"
#include "level/InputDetection/InputDetector.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::InputDetection {

// Desktop steering: Q / W / A / S (NW, NE, SW, SE) and the arrow keys turned
// a quarter clockwise (Up NE, Right SE, Down SW, Left NW). A held key
// broadcasts again every frame.
class KeyboardInputDetector : public InputDetector {
public:
    void DetectInput() override;

    // The letter key that steers in a direction (replays and tests press it).
    static engine::KeyCode KeyFor(InputDirection direction);
};

}  // namespace Assets::Scripts::InputDetection
