#pragma once

#include <map>
#include <vector>

#include "actors/NPC/NPCPrefabConfig.h"
#include "actors/NPC/NPCType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/SavedData/PrizeId.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}
namespace Assets::Scripts::NPC {
class NPC;
}

namespace Assets::Scripts::MainMenu {

// The preview's other people: one set per NPC pack on the same routes, all
// walking in step; a change of pack only changes which set is drawn.
class PreviewNPCManager : public engine::Component {
public:
    NPC::NPCPrefabConfig config;
    bool playNPCOnAwake = true;
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void UpdatePreferedNPC(SavedData::PrizeId prizeID);
    // The first person of that kind in the pack shown; none without one.
    engine::GameObject* GetNPCTransformToFollow(NPC::NPCType nPCType) const;
    void Pause(bool value);
    void Play();
    void Reset();

    SavedData::PrizeId PreferedNPCPack() const { return preferedNPCPack; }
    std::vector<NPC::NPC*> Set(SavedData::PrizeId prizeId) const;

protected:
    void Awake() override;

private:
    std::vector<NPC::NPC*> All() const;

    std::map<SavedData::PrizeId, std::vector<engine::Ref<NPC::NPC>>> npcDictionary;
    SavedData::PrizeId preferedNPCPack = SavedData::PrizeId::VuzizNPCs;
};

}  // namespace Assets::Scripts::MainMenu
