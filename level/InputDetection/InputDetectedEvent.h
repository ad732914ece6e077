#pragma once

#include "engine/core/Event.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::InputDetection {

// The one input event of the run: detectors raise it, the shopper listens.
// The application owns it for the whole run and the scene builder hands it by
// reference to every detector and shopper, so a level never reaches a global.
using InputDetectedEvent = engine::Event<InputDirection>;

}  // namespace Assets::Scripts::InputDetection
