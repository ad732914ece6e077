#pragma once

#include "engine/core/Vector3.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// One spillage: a point in the "Spillages" layer on a cell of the path.
struct LevelSpillagePlacement {
    engine::Vector3 position;  // the standing point of the cell
};

MapObjectKind SpillagesKind();

}  // namespace scenes
