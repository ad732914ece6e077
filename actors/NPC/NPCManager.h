#pragma once

#include <vector>

#include "actors/NPC/NPCPrefabConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}

namespace Assets::Scripts::NPC {

class NPC;

// Replaces its child placeholders, when it wakes, by NPCs of the selected
// NPC pack and sets them going.
class NPCManager : public engine::Component {
public:
    Scripts::NPC::NPCPrefabConfig NPCPrefabConfig;
    // The run-long saved data: gives the NPC pack in use.
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    // The NPCs made, in the order of their placeholders.
    std::vector<NPC*> Npcs() const;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<NPC>> npcs;
};

}  // namespace Assets::Scripts::NPC
