#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "level/Thieves/ThiefStealType.h"
#include "scenes/level/MapObjectKind.h"

namespace engine {
class GameObject;
class Scene;
class SpriteTable;
}  // namespace engine
namespace Assets::Scripts::Thieves {
class Thief;
}

namespace scenes {

// The level's thief: how it picks its moment, and the cells where the item it
// steals may land again (the standing points of path cells, in layer order).
struct LevelThiefPlacement {
    Assets::Scripts::Thieves::ThiefStealType stealType =
        Assets::Scripts::Thieves::ThiefStealType::Steal2ndCollectedItem;
    std::vector<engine::Vector3> candidates;
};

MapObjectKind ThievesKind();

// The stealing thief as every level has it, with its loot in its claws,
// drawn over the shop; hidden until it is initialised and called.
Assets::Scripts::Thieves::Thief& BuildThief(engine::Scene& scene, engine::GameObject& parent,
                                            const engine::SpriteTable& table);

}  // namespace scenes
