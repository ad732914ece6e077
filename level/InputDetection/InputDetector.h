#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::InputDetection {

// Base of the detectors that turn raw input into one of the four directions.
// Detectors broadcast whatever the player does, in every game state; whether
// a direction moves the shopper is the listener's business.
class InputDetector : public engine::Component {
public:
    // Set in the scene: the run-long event every detector raises.
    engine::Required<InputDetectedEvent> onInputDetected{*this, "onInputDetected"};

    // Looks at this frame's input and broadcasts at most one direction.
    virtual void DetectInput() = 0;

protected:
    void BroadcastInputDetected(std::optional<InputDirection> direction) const;
};

}  // namespace Assets::Scripts::InputDetection
