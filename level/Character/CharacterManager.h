#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "level/InputDetection/InputDirection.h"
#include "progress/Prizes/PrizePrefabConfig.h"

namespace Assets::Scripts::Items {
class ItemManager;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}
namespace Assets::Scripts::Tilemaps {
class TilemapManager;
}

namespace Assets::Scripts::Character {

class Character;

// Creates the level's shopper, as its own child, from the template of the
// character prize the player has selected.
class CharacterManager : public engine::Component {
public:
    // Set in the scene.
    void SetStartDirectionToFace(InputDetection::InputDirection direction) {
        startDirectionToFace_ = direction;
    }
    void SetItemManager(Items::ItemManager* itemManager);
    void SetTilemapManager(Tilemaps::TilemapManager* tilemapManager);
    void SetOnInputDetected(InputDetection::InputDetectedEvent& event) {
        onInputDetected_ = &event;
    }
    // The shopper templates, one per character prize.
    void SetCharacterPrefabsConfig(Prizes::PrizePrefabConfig config) {
        characterPrefabsConfig_ = std::move(config);
    }
    // The run-long saved data: gives the character prize in use.
    void SetSavedDataScriptableObject(SavedData::SavedDataScriptableObject& savedData) {
        savedDataScriptableObject_ = &savedData;
    }

    // The created shopper; empty before the manager's creation step.
    class Character* Character() const {
        return character_.Get();
    }

protected:
    void Awake() override;
    void Start() override;

private:
    InputDetection::InputDirection startDirectionToFace_ = InputDetection::InputDirection::SW;
    engine::Ref<Items::ItemManager> itemManager_;
    engine::Ref<Tilemaps::TilemapManager> tilemapManager_;
    InputDetection::InputDetectedEvent* onInputDetected_ = nullptr;
    Prizes::PrizePrefabConfig characterPrefabsConfig_;
    SavedData::SavedDataScriptableObject* savedDataScriptableObject_ = nullptr;
    engine::Ref<class Character> character_;
};

}  // namespace Assets::Scripts::Character
