/*
 * All the work happens once, in Awake: the selected pack gives the templates, the direct children
 * give the placeholders, and each placeholder is turned into a running NPC of its type. Npcs then
 * hands out those that still exist.
 */
#include "actors/NPC/NPCManager.h"

#include <string>

#include "actors/NPC/NPC.h"
#include "actors/NPC/NPCPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::NPC {

// A pack without templates leaves the level without people rather than
// failing to load; the fault is logged.
void NPCManager::Awake() {
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    const SavedData::PrizeId pack = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::NPCs);
    const NPCPackPrefabData* templates = NPCPrefabConfig.Find(pack);
    if (templates == nullptr) {
        engine::Log::Error(std::string("NPCManager : no templates for the pack ") +
                           SavedData::ToString(pack));
        return;
    }
    // Gathered before anything is made, because the loop below adds its copies under this same
    // object and removes placeholders from it.
    std::vector<NPCPlaceholder*> placeholders;
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (auto* placeholder = child->GetComponent<NPCPlaceholder>()) {
            placeholders.push_back(placeholder);
        }
    }
    npcs.clear();
    for (NPCPlaceholder* placeholder : placeholders) {
        const engine::Prefab& prefab = templates->For(placeholder->NPCType);
        if (!prefab) {
            engine::Log::Error("NPCManager : the pack has no template for an NPC type");
            continue;
        }
        engine::GameObject& copy = GetScene().Instantiate(prefab, &GetGameObject());
        auto* npc = copy.GetComponent<NPC>();
        if (npc == nullptr) {
            engine::Log::Error("NPCManager : the NPC template carries no NPC");
            return;
        }
        // The order matters: Play relies on what Initialize set, and Initialize reads the
        // placeholder and its waypoints, so the placeholder goes last.
        npc->Initialize(*placeholder, false);
        npc->Play();
        npcs.emplace_back(npc);
        GetScene().Destroy(placeholder->GetGameObject());
    }
}

std::vector<NPC*> NPCManager::Npcs() const {
    std::vector<NPC*> alive;
    for (const engine::Ref<NPC>& npc : npcs) {
        // NPCs destroyed since are left out, so a position in the result need not match the
        // placeholder's.
        if (npc) {
            alive.push_back(npc.Get());
        }
    }
    return alive;
}

}  // namespace Assets::Scripts::NPC
