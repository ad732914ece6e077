#include "level/InputDetection/InputDetector.h"

namespace Assets::Scripts::InputDetection {

void InputDetector::BroadcastInputDetected(std::optional<InputDirection> direction) const {
    if (direction && onInputDetected_ != nullptr) {
        onInputDetected_->Invoke(*direction);
    }
}

}  // namespace Assets::Scripts::InputDetection
