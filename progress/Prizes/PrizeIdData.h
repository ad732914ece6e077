/*
 * Pairs a prize with the prefab that PrizeIdPrefabFactory copies for it.
 */
#pragma once

#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Prizes {

struct PrizeIdData {
    SavedData::PrizeId Id = SavedData::PrizeId::VuzizCharacter;
    engine::Prefab Prefab;
};

}  // namespace Assets::Scripts::Prizes
