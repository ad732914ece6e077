#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

// The run-long services of the platform, owned by the application and passed
// to every scene. Nothing here belongs to a scene.
class Context {
public:
    Time time;
    Random random;
};

}  // namespace engine
