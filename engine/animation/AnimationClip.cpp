#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationClip::Length() const {
    const float length = static_cast<float>(frames.size()) * frameTime;
    return std::max(length, 0.001f);
}

const SpritePtr* AnimationClip::FrameAt(float normalizedTime) const {
    if (frames.empty()) {
        return nullptr;
    }
    const auto count = static_cast<int64_t>(frames.size());
    float pass = std::max(normalizedTime, 0.0f);
    if (loop) {
        pass -= std::floor(pass);
    }
    const auto index =
        std::clamp(static_cast<int64_t>(pass * static_cast<float>(count)), int64_t{0}, count - 1);
    return &frames[static_cast<size_t>(index)];
}

}  // namespace engine
