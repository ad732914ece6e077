/*
 * Creates a person for each placeholder and each configured pack that has a prefab for its type,
 * and keeps them grouped by pack. People outside the preferred pack are hidden rather than left
 * out, so changing packs is a matter of showing and hiding. Pause, play and reset reach hidden
 * people too, which keeps the packs in step with each other.
 */
#include "actors/MainMenu/PreviewNPCManager.h"

#include "actors/NPC/NPC.h"
#include "actors/NPC/NPCPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::MainMenu {

using SavedData::PrizeId;

void PreviewNPCManager::Awake() {
    // The placeholders are gathered before any copy is made, because the copies become children of
    // the same object. Direct children alone are searched.
    std::vector<NPC::NPCPlaceholder*> placeholders;
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (auto* placeholder = child->GetComponent<NPC::NPCPlaceholder>()) {
            placeholders.push_back(placeholder);
        }
    }
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    preferedNPCPack = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::NPCs);
    for (NPC::NPCPlaceholder* placeholder : placeholders) {
        for (const NPC::NPCPackPrefabData& entry : config.Prefabs) {
            const engine::Prefab& prefab = entry.For(placeholder->NPCType);
            if (!prefab) {
                continue;
            }
            engine::GameObject& copy = GetScene().Instantiate(prefab, &GetGameObject());
            auto* npc = copy.GetComponent<NPC::NPC>();
            if (npc == nullptr) {
                continue;
            }
            npc->Initialize(*placeholder, true);
            if (playNPCOnAwake) {
                npc->Play();
            }
            // The preferred pack was read before this loop so that the other packs can be hidden
            // as they are made. A static placeholder without animation passes false for both
            // flags; one that moves or animates passes true for both.
            if (entry.Id != preferedNPCPack) {
                // A standing person that never turns keeps its pose; one that
                // moves keeps walking, hidden, to stay in step.
                const bool moving = !placeholder->StaticNPC;
                const bool affect = moving || placeholder->Animate;
                npc->Show(false, affect, affect);
            }
            npcDictionary[entry.Id].emplace_back(npc);
        }
    }
    // Each placeholder is read once per pack while the copies are made, so they are destroyed
    // after the whole loop, not inside it.
    for (NPC::NPCPlaceholder* placeholder : placeholders) {
        GetScene().Destroy(placeholder->GetGameObject());
    }
}

std::vector<NPC::NPC*> PreviewNPCManager::Set(PrizeId prizeId) const {
    std::vector<NPC::NPC*> set;
    const auto found = npcDictionary.find(prizeId);
    if (found != npcDictionary.end()) {
        for (const auto& npc : found->second) {
            if (npc) {
                set.push_back(npc.Get());
            }
        }
    }
    return set;
}

std::vector<NPC::NPC*> PreviewNPCManager::All() const {
    std::vector<NPC::NPC*> all;
    for (const auto& [id, list] : npcDictionary) {
        // Going through Set leaves out people who have been destroyed.
        for (NPC::NPC* npc : Set(id)) {
            all.push_back(npc);
        }
    }
    return all;
}

void PreviewNPCManager::UpdatePreferedNPC(PrizeId prizeID) {
    // Hiding comes before showing, so choosing the current pack again still ends with it visible.
    for (NPC::NPC* npc : Set(preferedNPCPack)) {
        npc->Show(false, true, true);
    }
    for (NPC::NPC* npc : Set(prizeID)) {
        npc->Show(true, true, true);
    }
    preferedNPCPack = prizeID;
}

engine::GameObject* PreviewNPCManager::GetNPCTransformToFollow(NPC::NPCType nPCType) const {
    for (NPC::NPC* npc : Set(preferedNPCPack)) {
        // The first person of this type with a follow object wins. People in hidden packs are not
        // considered, and without a match the result is null, which callers must handle.
        if (npc->Type() == nPCType && npc->follow) {
            return npc->follow.Get();
        }
    }
    return nullptr;
}

void PreviewNPCManager::Pause(bool value) {
    // Pausing the visible pack alone would let hidden walkers move on, and they would be out of
    // place when their pack is next shown.
    for (NPC::NPC* npc : All()) {
        npc->Pause(value);
    }
}

void PreviewNPCManager::Play() {
    for (NPC::NPC* npc : All()) {
        npc->Play();
    }
}

void PreviewNPCManager::Reset() {
    for (NPC::NPC* npc : All()) {
        npc->Reset();
    }
}

}  // namespace Assets::Scripts::MainMenu
