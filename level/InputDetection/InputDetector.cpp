/*
 * Passes a detected direction to the shared event; an empty optional raises nothing.
 */
#include "level/InputDetection/InputDetector.h"

namespace Assets::Scripts::InputDetection {

void InputDetector::BroadcastInputDetected(std::optional<InputDirection> direction) const {
    if (direction) {
        onInputDetected->Invoke(*direction);
    }
}

}  // namespace Assets::Scripts::InputDetection
