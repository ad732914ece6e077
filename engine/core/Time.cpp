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

}  // namespace engine
