#pragma once

#include "engine/core/Vector3.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// One till: a point in the "Tills" layer on the cell the shopper arrives on;
// exactly one is ticked "first" (the till open at the start).
struct LevelTillPlacement {
    engine::Vector3 position;  // the standing point of the arrival cell
    bool first = false;
    // Where the till's sign stands: the counter cell next to the arrival cell
    // (the arrival cell itself when no counter touches it).
    engine::Vector3 signPosition;
};

MapObjectKind TillsKind();

}  // namespace scenes
