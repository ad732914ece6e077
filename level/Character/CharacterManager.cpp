/*
 * Turns the selected character prize into a live shopper. Awake reads the prize from the saved
 * data, finds its template, builds a switched-off copy under this object, wires it up, and only
 * then switches it on and keeps it in character_. Start and FollowedObject work from that field
 * and accept it being empty, which is how it stays when Awake returns early.
 */
#include "level/Character/CharacterManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "level/Character/Character.h"
#include "level/Items/ItemManager.h"
#include "level/Tilemaps/TilemapManager.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::Character {

namespace {

// The first entry with the id wins, so a later duplicate is ignored. The result points into config
// and must not outlive it or a change to its list.
const engine::Prefab* FindPrefab(const Prizes::PrizePrefabConfig& config, SavedData::PrizeId id) {
    for (const auto& entry : config.prefabs) {
        if (entry.prizeID == id) {
            return &entry.prefab;
        }
    }
    return nullptr;
}

}  // namespace

// The copy is made inactive so that its references are in place before its
// creation and enable steps run (enabling subscribes it to the input).
void CharacterManager::Awake() {
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    const SavedData::PrizeId selected =
        prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Character);
    const engine::Prefab* prefab = FindPrefab(characterPrefabsConfig_, selected);
    // Covers both a prize without an entry and an entry whose template is empty.
    if (prefab == nullptr || !*prefab) {
        engine::Log::Error(std::string("CharacterManager : no template for the character ") +
                           SavedData::ToString(selected));
        return;
    }
    const engine::Prefab& shopperTemplate = *prefab;
    const engine::Prefab inactiveCopy(
        [&shopperTemplate](engine::Scene& scene,
                           engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& root = shopperTemplate.Build(scene, parent);
            root.SetActive(false);
            return root;
        });
    engine::GameObject& copy = GetScene().Instantiate(inactiveCopy, &GetGameObject());
    class Character* character = copy.GetComponent<class Character>();
    if (character == nullptr) {
        engine::Log::Error("CharacterManager : the character template carries no Character");
        return;
    }
    character->Initialise(*tilemapManager, *itemManager);
    character->onInputDetected = *onInputDetected;
    copy.SetActive(true);
    // Stored last, so a non-empty character_ means a shopper that has been wired and activated.
    character_ = character;
}

engine::GameObject* CharacterManager::FollowedObject() const {
    return character_ ? &character_->GetGameObject() : nullptr;
}

// Leaves the shopper standing, facing SW unless the scene set another direction.
void CharacterManager::Start() {
    if (character_) {
        character_->SetAction(Actions::Stationary, startDirectionToFace_);
    }
}

}  // namespace Assets::Scripts::Character
