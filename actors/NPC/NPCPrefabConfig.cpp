/*
 * Finds a pack by its id, then a template in it by NPC type.
 */
#include "actors/NPC/NPCPrefabConfig.h"

namespace Assets::Scripts::NPC {

const engine::Prefab& NPCPackPrefabData::For(NPCType type) const {
    switch (type) {
        case NPCType::Shopper:
            return shopperPrefab;
        case NPCType::Shop_Assistant:
            return shopAssistantPrefab;
        case NPCType::Security_Guard:
            // Leaves the switch, so that a value outside the enum also ends at the return below.
            break;
    }
    return securityGuardPrefab;
}

const NPCPackPrefabData* NPCPrefabConfig::Find(SavedData::PrizeId pack) const {
    for (const NPCPackPrefabData& entry : Prefabs) {
        if (entry.Id == pack) {
            // Points into Prefabs, so it holds only while that list is unchanged.
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::NPC
