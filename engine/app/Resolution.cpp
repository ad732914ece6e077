/*
 * Formats a display mode as plain decimal text, without any padding.
 */
#include "engine/app/Resolution.h"

namespace engine {

std::string Resolution::ToString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " +
           std::to_string(refreshRate) + "Hz";
}

}  // namespace engine
