#pragma once

#include <vector>

#include "actors/Spillages/SpillagesConfig.h"
#include "engine/core/Vector3.h"
#include "scenes/level/MapObjectKind.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes {

// One spillage: a point in the "Spillages" layer on a cell of the path.
struct LevelSpillagePlacement {
    engine::Vector3 position;  // the standing point of the cell
};

MapObjectKind SpillagesKind();

class GameRuntime;
// One spillage template per supermarket look.
Assets::Scripts::Spillages::SpillagesConfig SpillageTemplates(GameRuntime& runtime);
// One placeholder object per puddle, under the manager.
void AddSpillagePlaceholders(engine::Scene& scene, engine::GameObject& manager,
                             const std::vector<LevelSpillagePlacement>& spillages);

}  // namespace scenes
