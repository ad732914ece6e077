#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

// The run-long services of the platform, owned by the application and passed
// to every scene. Nothing here belongs to a scene.
class Context {
public:
    Time time;
    Random random;
    Input input;
};

}  // namespace engine
