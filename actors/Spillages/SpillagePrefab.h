#pragma once

#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Spillages {

// The spillage template of one supermarket theme.
struct SpillagePrefab {
    SavedData::PrizeId theme{};
    engine::Prefab prefab;
};

}  // namespace Assets::Scripts::Spillages
