#pragma once

#include <cstddef>
#include <vector>

#include "scenes/level/MapObjectKind.h"

namespace scenes {

// The till picker of a level: the points of the "TillPicker" layer stand on
// the tills it may open when the first till closes (none of them the first).
struct LevelTillPickerPlacement {
    std::vector<size_t> candidateTills;  // indexes into the level's till placements
};

MapObjectKind TillPickerKind();

}  // namespace scenes
