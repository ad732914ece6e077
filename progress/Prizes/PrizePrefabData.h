/*
 * Pairs a prize with its prefab, as one entry of a PrizePrefabConfig.
 */
#pragma once

#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Prizes {

struct PrizePrefabData {
    SavedData::PrizeId prizeID = SavedData::PrizeId::VuzizCharacter;
    engine::Prefab prefab;
};

}  // namespace Assets::Scripts::Prizes
