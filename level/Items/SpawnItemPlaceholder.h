#pragma once

#include "engine/core/Component.h"
#include "level/Items/ItemId.h"

namespace Assets::Scripts::Items {

// Marks where an item of a kind goes; replaced by the item when the level is created.
class SpawnItemPlaceholder : public engine::Component {
public:
    explicit SpawnItemPlaceholder(Items::ItemId itemId = Items::ItemId::A) : itemId_(itemId) {}

    Items::ItemId ItemId() const { return itemId_; }
    void SetItemId(Items::ItemId itemId) { itemId_ = itemId; }

private:
    Items::ItemId itemId_;
};

}  // namespace Assets::Scripts::Items
