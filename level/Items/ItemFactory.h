#pragma once

#include <vector>

#include "level/Items/ItemData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Assets::Scripts::Items {

class Item;

// The item templates of every pack and kind (a data asset filled from content).
class ItemFactory {
public:
    std::vector<ItemData> items;

    // A new copy, under parent, of the first entry matching both ids; none
    // when no entry matches (or the template carries no Item).
    Item* Get(engine::Scene& scene, engine::GameObject* parent, SavedData::PrizeId itemPackId,
              ItemId itemId) const;
};

}  // namespace Assets::Scripts::Items
