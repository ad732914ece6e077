/*
 * Turns a normalised time, where 1 is one full pass, into the picture and local position of a
 * clip. Both lookups only read the clip and deal with looping, negative times and empty lists
 * themselves, so callers can pass a running time that was never wrapped.
 */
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
    // Small allowances: summed frame times that land on a boundary (of a pass
    // or a frame) a hair early still show the next picture.
    if (loop) {
        // With the allowance, 0.999995 floors to 1 and the small negative rest is raised to 0, so
        // the first frame shows instead of the last.
        pass = std::max(pass - std::floor(pass + 1e-5f), 0.0f);
    }
    // Without looping, time 1.0 in a clip of 4 frames gives index 4, clamped to 3.
    const auto index =
        std::clamp(static_cast<int64_t>(std::floor(pass * static_cast<float>(count) + 1e-4f)),
                   int64_t{0}, count - 1);
    return &frames[static_cast<size_t>(index)];
}

std::optional<Vector2> AnimationClip::PositionAt(float normalizedTime) const {
    if (path.empty()) {
        return std::nullopt;
    }
    float t = std::max(normalizedTime, 0.0f);
    if (loop) {
        t -= std::floor(t);
    }
    if (t <= path.front().normalizedTime) {
        return path.front().position;
    }
    for (size_t i = 1; i < path.size(); ++i) {
        const AnimationPathKey& to = path[i];
        if (t <= to.normalizedTime) {
            const AnimationPathKey& from = path[i - 1];
            const float span = to.normalizedTime - from.normalizedTime;
            const float f = span > 0.0f ? (t - from.normalizedTime) / span : 1.0f;
            // With x = 0 at time 0 and x = 10 at time 0.5, time 0.2 gives f = 0.4 and x = 4.
            return Vector2(from.position.x + (to.position.x - from.position.x) * f,
                           from.position.y + (to.position.y - from.position.y) * f);
        }
    }
    return path.back().position;
}

}  // namespace engine
