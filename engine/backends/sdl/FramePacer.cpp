/*
 * Sleeps towards a deadline that moves on one period per frame, and measures frame lengths
 * separately.
 */
#include "engine/backends/sdl/FramePacer.h"

#include <thread>

namespace engine::sdl {

FramePacer::FramePacer() : previous_(Clock::now()), deadline_(previous_) {}

void FramePacer::Restart() {
    previous_ = Clock::now();
    deadline_ = previous_;
}

float FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond));
        // Counted from the last deadline, not from now: at 50 frames per second, waking 3 ms late
        // leaves 17 ms to the next one.
        deadline_ += period;
        // After a stall, start counting again instead of racing to catch up.
        if (const auto now = Clock::now(); now > deadline_ + period) {
            deadline_ = now;
        }
        std::this_thread::sleep_until(deadline_);
    }
    const auto now = Clock::now();
    const float elapsed = std::max(0.0f, std::chrono::duration<float>(now - previous_).count());
    previous_ = now;
    // Keeps the deadline current while unpaced, so pacing can resume from here.
    if (framesPerSecond <= 0) {
        deadline_ = now;
    }
    return elapsed;
}

}  // namespace engine::sdl
