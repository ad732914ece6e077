#pragma once

#include <vector>

#include "actors/Spillages/SpillagePrefab.h"

namespace Assets::Scripts::Spillages {

// One template per supermarket theme; the first entry of a theme wins.
class SpillagesConfig {
public:
    std::vector<SpillagePrefab> prefabs;

    const engine::Prefab* Find(SavedData::PrizeId theme) const;
};

}  // namespace Assets::Scripts::Spillages
