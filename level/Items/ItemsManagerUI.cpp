/*
 * Links placed items to the slots of the shopping list and passes ticks and error signals on to
 * them. Initialize gives each used slot the instance id of its item, and SetIsItemCollected later
 * finds the slot by that id, so it has no effect before Initialize. While the component is
 * enabled, a till event makes the slots without a tick play their error.
 */
#include "level/Items/ItemsManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/Checkouts/TillsManager.h"
#include "level/Items/Item.h"
#include "level/Items/ItemImageHolder.h"

namespace Assets::Scripts::Items {

void ItemsManagerUI::OnEnable() {
    if (tillsManager) {
        tillSubscription_ = tillsManager->PlayerAtTillWithoutAllItemsCollectedEvent.Subscribe(
            [this] { NotifyPlayerNotAllItemHaveBeenCollected(); });
    }
}

void ItemsManagerUI::OnDisable() {
    // The callback holds this component, so the subscription ends here; OnEnable makes a new one.
    tillSubscription_.Reset();
}

// More than five items leaves the list as authored; the level still plays,
// collecting simply finds no slot to tick.
void ItemsManagerUI::Initialize(const std::vector<Item*>& spawnedItems) {
    if (spawnedItems.size() > static_cast<size_t>(totalItemImageHolders)) {
        engine::Log::Error("ItemsManagerUI : More than 5 spawned items is not supported.");
        return;
    }
    itemImageHolders_.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        ItemImageHolder* slot = slots[i].Get();
        // A missing slot is skipped together with the item at the same index; the other items keep
        // their places.
        if (slot == nullptr) {
            continue;
        }
        if (i < spawnedItems.size()) {
            slot->SetIsInUse(true);
            slot->SetItemImageSprite(spawnedItems[i]->GetSprite());
            slot->SetItemInstanceId(spawnedItems[i]->GetGameObject().InstanceId());
            itemImageHolders_.emplace_back(slot);
        } else {
            // With 3 items, slots 0 to 2 are filled, and 3 and 4 lose their picture and tick for
            // good.
            slot->SetIsInUse(false);
        }
    }
}

void ItemsManagerUI::SetIsItemCollected(const engine::GameObject& itemGameObject, bool value) {
    for (const auto& holder : itemImageHolders_) {
        if (holder && holder->ItemInstanceId() == itemGameObject.InstanceId()) {
            holder->SetIsItemCollected(value);
            return;
        }
    }
}

std::vector<ItemImageHolder*> ItemsManagerUI::ItemImageHolders() const {
    std::vector<ItemImageHolder*> holders;
    for (const auto& holder : itemImageHolders_) {
        if (holder) {
            holders.push_back(holder.Get());
        }
    }
    return holders;
}

void ItemsManagerUI::NotifyPlayerNotAllItemHaveBeenCollected() {
    for (const auto& holder : itemImageHolders_) {
        if (holder && !holder->IsItemCollected()) {
            holder->PlayErrorAnimation();
        }
    }
}

}  // namespace Assets::Scripts::Items
