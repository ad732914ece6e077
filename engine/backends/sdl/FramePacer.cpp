#include "engine/backends/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

FramePacer::FramePacer()
    : frequency_(SDL_GetPerformanceFrequency()), previous_(Now()), deadline_(previous_) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency_);
}

float FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond > 0) {
        const double period = 1.0 / framesPerSecond;
        deadline_ += period;
        double now = Now();
        // After a stall, start counting again instead of racing to catch up.
        if (now > deadline_ + period) {
            deadline_ = now;
        }
        while (now < deadline_) {
            const double left = deadline_ - now;
            if (left > 0.002) {
                SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
            }
            now = Now();
        }
    }
    const double now = Now();
    const double elapsed = std::max(0.0, now - previous_);
    previous_ = now;
    if (framesPerSecond <= 0) {
        deadline_ = now;
    }
    return static_cast<float>(elapsed);
}

}  // namespace engine::sdl
