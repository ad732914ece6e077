#pragma once

#include <vector>

#include "actors/NPC/NPCType.h"
#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::NPC {

// The three templates of one NPC pack.
struct NPCPackPrefabData {
    SavedData::PrizeId Id{};
    engine::Prefab securityGuardPrefab;
    engine::Prefab shopAssistantPrefab;
    engine::Prefab shopperPrefab;

    // Shopper and shop assistant by name; every other type is a security guard.
    const engine::Prefab& For(NPCType type) const;
};

// One entry per NPC pack; the first entry of a pack wins.
class NPCPrefabConfig {
public:
    std::vector<NPCPackPrefabData> Prefabs;

    const NPCPackPrefabData* Find(SavedData::PrizeId pack) const;
};

}  // namespace Assets::Scripts::NPC
