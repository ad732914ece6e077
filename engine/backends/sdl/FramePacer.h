#pragma once

#include <cstdint>

namespace engine::sdl {

// Keeps the desktop loop at a target frame rate and measures the real length
// of each frame. Sleeps most of the wait and spins the last millisecond, so
// frames neither drift nor burn a core.
class FramePacer {
public:
    FramePacer();

    // Waits until the next frame is due at `framesPerSecond` (no wait for <= 0)
    // and returns the seconds since the previous call.
    float Wait(int framesPerSecond);

private:
    double Now() const;

    uint64_t frequency_;
    double previous_;
    double deadline_;
};

}  // namespace engine::sdl
