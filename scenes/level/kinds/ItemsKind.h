#pragma once

#include "engine/core/Vector3.h"
#include "level/Items/ItemId.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// One item of the shopping list: a point in the "Items" layer with its "ItemId".
struct LevelItemPlacement {
    engine::Vector3 position;  // the standing point of the item's cell
    Assets::Scripts::Items::ItemId itemId = Assets::Scripts::Items::ItemId::A;
};

MapObjectKind ItemsKind();

}  // namespace scenes
