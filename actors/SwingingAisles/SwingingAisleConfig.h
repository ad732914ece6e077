#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::SwingingAisles {

// The aisle template of one supermarket theme.
struct SwingingAislePrefab {
    SavedData::PrizeId theme{};
    engine::Prefab prefab;
};

// One template per supermarket theme; the first entry of a theme wins.
class SwingingAisleConfig {
public:
    std::vector<SwingingAislePrefab> prefabs;

    const engine::Prefab* Find(SavedData::PrizeId theme) const;
};

}  // namespace Assets::Scripts::SwingingAisles
