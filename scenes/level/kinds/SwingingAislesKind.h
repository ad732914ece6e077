#pragma once

#include <cstdint>

#include "actors/SwingingAisles/SwingingAisleType.h"
#include "engine/core/Vector3.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// One swinging aisle: a point in the "SwingingAisles" layer on a cell of the
// path, with its type and timing as custom properties.
struct LevelSwingingAislePlacement {
    engine::Vector3 position;  // the standing point of the cell
    Assets::Scripts::SwingingAisles::SwingingAisleType type{};
    float initialDelay = 0.0f;
    float swingDelay = 4.0f;
    int32_t swingSpeed = 1;
};

MapObjectKind SwingingAislesKind();

}  // namespace scenes
