/*
 * Names directions and checks their range, coping with values outside the enum.
 */
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::InputDetection {

const char* ToString(InputDirection direction) {
    switch (direction) {
        case InputDirection::NE:
            return "NE";
        case InputDirection::SE:
            return "SE";
        case InputDirection::SW:
            return "SW";
        case InputDirection::NW:
            return "NW";
    }
    return "";
}

bool IsValid(InputDirection direction) {
    const auto value = static_cast<int32_t>(direction);
    // The bounds match NE = 0 to NW = 3, so -1 and 4 are rejected.
    return value >= 0 && value <= 3;
}

}  // namespace Assets::Scripts::InputDetection
