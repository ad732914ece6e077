#include "actors/Camera_/SmoothDamp.h"

#include <algorithm>

namespace Assets::Scripts::Camera_ {

// The closed form of a critically damped spring, with the usual polynomial
// approximation of exp(-x); it never overshoots the target.
engine::Vector2 SmoothDamp(engine::Vector2 current, engine::Vector2 target,
                           engine::Vector2& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vector2 change = current - target;
    const engine::Vector2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    engine::Vector2 output = target + (change + temp) * decay;
    // Stop exactly at the target instead of passing it.
    const engine::Vector2 toTarget = target - current;
    const engine::Vector2 past = output - target;
    if (toTarget.x * past.x + toTarget.y * past.y > 0.0f) {
        output = target;
        velocity = {0.0f, 0.0f};
    }
    return output;
}

}  // namespace Assets::Scripts::Camera_
