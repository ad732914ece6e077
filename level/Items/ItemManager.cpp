/*
 * Replaces placeholders with items and keeps the count, the scene objects and the on-screen list
 * together. An item's active flag doubles as its state: collecting switches the object off, and
 * RespawnItem or ViewItemInAPotentialPosition switches it on again. Giving an item back therefore
 * takes separate calls: OnItemStolen lowers the count and clears the tick, while the other two
 * move, show and animate the object.
 */
#include "level/Items/ItemManager.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Items/Item.h"
#include "level/Items/ItemsManagerUI.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "level/RandomPicker/ThiefRandomPicker.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::Items {

// Item animators are only needed by a thief picker, which shows the stolen
// item animated while the level is frozen: there they run on real time.
void ItemManager::Awake() {
    audioManager->LoadSound(Audio::SoundId::TillBelp);
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    const SavedData::PrizeId pack = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Items);
    const std::vector<SpawnItemPlaceholder*> placeholders =
        GetGameObject().GetComponentsInChildren<SpawnItemPlaceholder>(/*includeInactive=*/true);
    totalItems_ = static_cast<int32_t>(placeholders.size());
    itemsSpawned_.clear();
    const bool destroyAnimator = !thiefRandomPicker;
    for (SpawnItemPlaceholder* placeholder : placeholders) {
        Item* item = itemFactory_.Get(GetScene(), &GetGameObject(), pack, placeholder->ItemId());
        if (item == nullptr) {
            continue;
        }
        item->GetTransform().SetPosition(placeholder->GetTransform().Position());
        item->Initialize(false, destroyAnimator);
        // Null when Initialize has just dropped the animator, so this step matters only with a
        // thief picker.
        if (engine::Animator* animator = item->GetAnimator()) {
            animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        }
        itemsSpawned_.emplace_back(item);
        GetScene().Destroy(placeholder->GetGameObject());
    }
    // The list comes last because it pairs its slots with the items spawned above, by their order.
    if (itemsManagerUI) {
        itemsManagerUI->Initialize(ItemsSpawned());
    }
}

std::vector<Item*> ItemManager::ItemsSpawned() const {
    std::vector<Item*> items;
    for (const auto& item : itemsSpawned_) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    return items;
}

void ItemManager::OnItemCollected(engine::GameObject& itemGameObject) {
    // Already collected (two triggers in one step): count it once.
    if (!itemGameObject.ActiveSelf() || totalItemsCollected_ >= totalItems_) {
        return;
    }
    // Switching the object off makes a second trigger return early above, and it is what
    // GetARandomCollectedItem looks for.
    itemGameObject.SetActive(false);
    ++totalItemsCollected_;
    audioManager->Play(Audio::SoundId::TillBelp);
    if (itemsManagerUI) {
        itemsManagerUI->SetIsItemCollected(itemGameObject, true);
    }
    // Count and tick are up to date before listeners run. With 3 items the third collection raises
    // both events; if one is then stolen (3 to 2) and collected again, both are raised once more.
    OnItemCollectedEvent.Invoke();
    if (IsAllItemsCollected()) {
        AllItemsCollectedEvent.Invoke();
    }
}

// Inactive stands for collected here, so an item that has been shown again is no longer found.
Item* ItemManager::GetARandomCollectedItem() const {
    for (const auto& item : itemsSpawned_) {
        if (item && !item->GetGameObject().ActiveSelf()) {
            return item.Get();
        }
    }
    return nullptr;
}

void ItemManager::OnItemStolen(Item& item) {
    if (totalItemsCollected_ > 0) {
        --totalItemsCollected_;
    }
    if (itemsManagerUI) {
        itemsManagerUI->SetIsItemCollected(item.GetGameObject(), false);
    }
}

void ItemManager::RespawnItem(Item& item, engine::Vector3 position) {
    item.GetTransform().SetPosition(position);
    item.GetGameObject().SetActive(true);
    item.SetToIdle();
}

void ItemManager::ViewItemInAPotentialPosition(Item& item, engine::Vector3 position) {
    item.GetTransform().SetPosition(position);
    item.GetGameObject().SetActive(true);
    item.Animate();
}

}  // namespace Assets::Scripts::Items
