#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The platform the game runs on; the desktop build reports the one it was built for.
enum class RuntimePlatform : int32_t {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    IPhonePlayer = 3,
    Android = 4,
    tvOS = 5,
};

std::string_view RuntimePlatformName(RuntimePlatform platform);

}  // namespace engine
