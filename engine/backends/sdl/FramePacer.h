#pragma once

#include <chrono>

namespace engine::sdl {

// Keeps the desktop loop at a target frame rate and measures the real length
// of each frame. It sleeps until the next frame is due (the system wakes it
// within a fraction of a millisecond), so frames neither drift nor burn a
// core on the clock.
class FramePacer {
public:
    FramePacer();

    // Waits until the next frame is due at `framesPerSecond` (no wait for <= 0)
    // and returns the seconds since the previous call.
    float Wait(int framesPerSecond);
    // Counts from now: the time before (a hidden window waiting for events)
    // is not the length of a frame.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous_;
    Clock::time_point deadline_;
};

}  // namespace engine::sdl
