#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Vector3.h"
#include "level/Items/ItemFactory.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}
namespace Assets::Scripts::RandomPickers {
class ThiefRandomPicker;
}

namespace Assets::Scripts::Items {

class Item;
class ItemsManagerUI;

// Puts an item of the selected pack on every placeholder below it when the
// level is created, counts what the shopper collects and keeps the shopping
// list in step.
class ItemManager : public engine::Component {
public:
    // Raised after every collection.
    engine::Event<> OnItemCollectedEvent;
    // Raised each time the count of collected items reaches the total.
    engine::Event<> AllItemsCollectedEvent;

    // Set in the scene.
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<ItemsManagerUI> itemsManagerUI{*this, "itemsManagerUI"};
    void SetItemFactory(ItemFactory itemFactory) { itemFactory_ = std::move(itemFactory); }
    // The run-long saved data: gives the item pack in use.
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    // Empty in a level without a thief; with one, the items keep their animators.
    engine::Ref<RandomPickers::ThiefRandomPicker> thiefRandomPicker;

    // Called by the shopper when its trigger meets an object tagged "I".
    void OnItemCollected(engine::GameObject& itemGameObject);
    bool IsAllItemsCollected() const { return totalItems_ == totalItemsCollected_; }
    int32_t TotalItems() const { return totalItems_; }
    int32_t TotalItemsCollected() const { return totalItemsCollected_; }

    // The first placed item, in placement order, that is collected; or none.
    Item* GetARandomCollectedItem() const;
    void OnItemStolen(Item& item);
    void RespawnItem(Item& item, engine::Vector3 position);
    void ViewItemInAPotentialPosition(Item& item, engine::Vector3 position);

    // The placed items, in placeholder order.
    std::vector<Item*> ItemsSpawned() const;

protected:
    void Awake() override;

private:
    ItemFactory itemFactory_;
    int32_t totalItems_ = 0;
    int32_t totalItemsCollected_ = 0;
    std::vector<engine::Ref<Item>> itemsSpawned_;
};

}  // namespace Assets::Scripts::Items
