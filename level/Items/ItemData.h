#pragma once

#include "engine/core/Prefab.h"
#include "level/Items/ItemId.h"

namespace Assets::Scripts::Items {

// One entry of the item factory: the template of one kind in one item pack.
// The pack is a prize id (VuzizItems 3 ... EssentialItems 6) kept as its value.
struct ItemData {
    int32_t ItemPackId = 0;
    Items::ItemId ItemId = Items::ItemId::A;
    engine::Prefab Prefab;
};

}  // namespace Assets::Scripts::Items
