#pragma once

#include "level/InputDetection/InputDetector.h"

namespace Assets::Scripts::InputDetection {

// Desktop steering: Q / W / A / S (NW, NE, SW, SE) and the arrow keys turned
// a quarter clockwise (Up NE, Right SE, Down SW, Left NW). A held key
// broadcasts again every frame.
class KeyboardInputDetector : public InputDetector {
public:
    void DetectInput() override;
};

}  // namespace Assets::Scripts::InputDetection
