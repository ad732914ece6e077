#pragma once

#include "actors/Camera_/FollowTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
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
class CharacterManager : public engine::Component, public Camera_::FollowTarget {
public:
    // Set in the scene.
    void SetStartDirectionToFace(InputDetection::InputDirection direction) {
        startDirectionToFace_ = direction;
    }
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};
    engine::Required<Tilemaps::TilemapManager> tilemapManager{*this, "tilemapManager"};
    engine::Required<InputDetection::InputDetectedEvent> onInputDetected{*this, "onInputDetected"};
    // The shopper templates, one per character prize.
    void SetCharacterPrefabsConfig(Prizes::PrizePrefabConfig config) {
        characterPrefabsConfig_ = std::move(config);
    }
    // The run-long saved data: gives the character prize in use.
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    // The created shopper; empty before the manager's creation step.
    class Character* Character() const {
        return character_.Get();
    }
    // The level camera follows the shopper.
    engine::GameObject* FollowedObject() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    InputDetection::InputDirection startDirectionToFace_ = InputDetection::InputDirection::SW;
    Prizes::PrizePrefabConfig characterPrefabsConfig_;
    engine::Ref<class Character> character_;
};

}  // namespace Assets::Scripts::Character
