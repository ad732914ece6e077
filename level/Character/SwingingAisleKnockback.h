#pragma once

#include <optional>

#include "level/Character/Actions.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::Character {

// Where a swinging aisle that sweeps into the shopper sends it. The aisle is
// described by the side it swings on (above or below), the side it swings to
// (left or right) and whether it hit in the first half of its swing. None
// means the shopper is knocked back into its cell and stands.
class SwingingAisleKnockback {
public:
    struct Hit {
        bool swingAbove = true;
        bool swingLeft = true;
        bool earlyHit = false;
    };

    static std::optional<InputDetection::InputDirection> Outcome(
        Actions action, InputDetection::InputDirection direction, Hit hit);
};

}  // namespace Assets::Scripts::Character
