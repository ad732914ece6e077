#include "scenes/level/LevelActorsBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/CharacterManager.h"
#include "level/Checkouts/Till.h"
#include "level/Checkouts/TillsManager.h"
#include "level/Items/ItemManager.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelTemplates.h"

namespace scenes {

void LevelActorsBuilder::Build() {
    BuildItems();
    BuildTills();
    BuildShopper();
}

void LevelActorsBuilder::BuildItems() {
    engine::GameObject& object = scene_.CreateGameObject("Items");
    parts_.itemManager = &object.AddComponent<S::Items::ItemManager>();
    parts_.itemManager->audioManager = parts_.audioManager;
    parts_.itemManager->savedDataScriptableObject = runtime_.SavedData();
    parts_.itemManager->SetItemFactory(LevelTemplates(runtime_).Items());
    for (size_t i = 0; i < map_.items.size(); ++i) {
        engine::GameObject& placeholder =
            scene_.CreateGameObject("Item Placeholder " + std::to_string(i + 1), &object);
        placeholder.GetTransform().SetPosition(map_.items[i].position);
        placeholder.AddComponent<S::Items::SpawnItemPlaceholder>(map_.items[i].itemId);
    }
}

void LevelActorsBuilder::BuildTills() {
    engine::GameObject& object = scene_.CreateGameObject("Tills");
    parts_.tillsManager = &object.AddComponent<S::Checkouts::TillsManager>();
    parts_.tillsManager->audioManager = parts_.audioManager;
    parts_.tillsManager->itemManager = parts_.itemManager;
    for (size_t i = 0; i < map_.tills.size(); ++i) {
        BuildTill(object, map_.tills[i], i);
    }
}

// The till's trigger lies on the arrival cell; its sign stands over the counter.
void LevelActorsBuilder::BuildTill(engine::GameObject& manager, const LevelTillPlacement& placement,
                                   size_t n) {
    GameContent& content = runtime_.Content();
    engine::GameObject& object = scene_.CreateGameObject("Till " + std::to_string(n + 1), &manager);
    object.GetTransform().SetPosition(placement.position);
    object.AddComponent<engine::CircleCollider2D>().SetRadius(content.TillColliderRadius());
    engine::GameObject& sign = scene_.CreateGameObject("Sign", &object);
    sign.GetTransform().SetPosition(placement.signPosition);
    const engine::SpriteTable& table = content.SpriteTableAt(content.TillSprites());
    auto& renderer = sign.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(1);
    if (!table.Sprites().empty()) {
        renderer.SetSprite(table.Sprites().front());
    }
    auto& animator = sign.AddComponent<engine::Animator>();
    animator.SetController(table.Controller());
    animator.SetSpriteRenderer(&renderer);
    auto& till = object.AddComponent<S::Checkouts::Till>();
    till.animator = &animator;
    till.audioManager = parts_.audioManager;
    till.tillManager = parts_.tillsManager;
    if (placement.first) {
        parts_.tillsManager->till1 = &till;
    }
}

void LevelActorsBuilder::BuildShopper() {
    engine::GameObject& object = scene_.CreateGameObject("Characters");
    object.GetTransform().SetPosition(map_.shopperPosition);
    parts_.characterManager = &object.AddComponent<S::Character::CharacterManager>();
    parts_.characterManager->SetCharacterPrefabsConfig(LevelTemplates(runtime_).Characters());
    parts_.characterManager->savedDataScriptableObject = runtime_.SavedData();
    parts_.characterManager->itemManager = parts_.itemManager;
    parts_.characterManager->tilemapManager = parts_.tilemapManager;
    parts_.characterManager->onInputDetected = runtime_.OnInputDetected();
    parts_.characterManager->SetStartDirectionToFace(map_.startDirection);
    parts_.cameraManager->characterManager = parts_.characterManager;
}

}  // namespace scenes
