#pragma once

#include "engine/core/Vector3.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// The shopper's start: one point in the "Shopper" layer, with its facing.
struct LevelShopperPlacement {
    engine::Vector3 position;  // the standing point of the start cell
    Assets::Scripts::InputDetection::InputDirection direction =
        Assets::Scripts::InputDetection::InputDirection::SW;
};

MapObjectKind ShopperKind();

}  // namespace scenes
