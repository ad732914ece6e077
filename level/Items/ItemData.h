#pragma once

#include "engine/core/Prefab.h"
#include "level/Items/ItemId.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Items {

// One entry of the item factory: the template of one kind in one item pack
// (a prize of type Items).
struct ItemData {
    SavedData::PrizeId ItemPackId = SavedData::PrizeId::VuzizItems;
    Items::ItemId ItemId = Items::ItemId::A;
    engine::Prefab Prefab;
};

}  // namespace Assets::Scripts::Items
