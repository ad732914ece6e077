#pragma once

#include "engine/core/Vector2.h"

namespace Assets::Scripts::Camera_ {

// Critically damped smoothing towards a target: no overshoot, no speed limit.
// The velocity is carried between calls by the caller.
engine::Vector2 SmoothDamp(engine::Vector2 current, engine::Vector2 target,
                           engine::Vector2& velocity, float smoothTime, float deltaTime);

}  // namespace Assets::Scripts::Camera_
