/*
 * Turns a platform value into its enumerator's spelling, as a view of a string literal that stays
 * valid for the whole run.
 */
#include "engine/app/RuntimePlatform.h"

namespace engine {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::tvOS:
            return "tvOS";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

}  // namespace engine
