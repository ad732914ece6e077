/*
 * Turns a pack and a kind into a fresh scene object by searching the entries in order.
 */
#include "level/Items/ItemFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Items/Item.h"

namespace Assets::Scripts::Items {

Item* ItemFactory::Get(engine::Scene& scene, engine::GameObject* parent,
                       SavedData::PrizeId itemPackId, ItemId itemId) const {
    for (const ItemData& data : items) {
        if (data.ItemPackId != itemPackId || data.ItemId != itemId) {
            continue;
        }
        // A match with an empty template ends the search; later entries with the same ids are not
        // tried.
        if (!data.Prefab) {
            return nullptr;
        }
        engine::GameObject& copy = scene.Instantiate(data.Prefab, parent);
        Item* item = copy.GetComponent<Item>();
        if (item == nullptr) {
            // The caller gets no pointer to a copy without an Item, so it is removed here.
            scene.Destroy(copy);
        }
        return item;
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Items
