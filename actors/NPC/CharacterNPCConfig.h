#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::NPC {

// One shopper character and the template of its figure (carrying a CharacterNPC).
struct CharacterNPCPrefab {
    SavedData::PrizeId Id = SavedData::PrizeId::VuzizCharacter;
    engine::Prefab prefab;
};

// Authored: one entry per shopper character.
struct CharacterNPCConfig {
    std::vector<CharacterNPCPrefab> Prefabs;
};

}  // namespace Assets::Scripts::NPC
