/*
 * Advances scaled and real time by one frame and picks the frame rate to keep.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    realTime_ += unscaledDeltaTime_;
    gameTime_ += deltaTime_;
    ++frameCount_;
}

int Time::FrameRateFor(double secondsWithoutInput) const {
    const int full = targetFrameRate_ > 0 ? targetFrameRate_ : refreshRate_;
    const bool idle = secondsWithoutInput >= kSecondsBeforeIdle;
    // Idling can only lower the rate: with full at 60, idle 20 gives 20, while idle 90 keeps 60.
    return idle && idleFrameRate_ > 0 && idleFrameRate_ < full ? idleFrameRate_ : full;
}

}  // namespace engine
