#pragma once

#include <cstdint>

namespace Assets::Scripts::GameModes {

// A time as a designer writes it: minutes and seconds.
struct CountdownTimerData {
    int32_t Minutes = 0;
    int32_t Seconds = 0;
};

}  // namespace Assets::Scripts::GameModes
