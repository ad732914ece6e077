#pragma once

#include <cstdint>
#include <vector>

#include "actors/SwingingAisles/SwingingAisleConfig.h"
#include "actors/SwingingAisles/SwingingAisleType.h"
#include "engine/core/Vector3.h"
#include "scenes/level/MapObjectKind.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes {

// One swinging aisle: a point in the "SwingingAisles" layer on a cell of the
// path, with its type and timing as custom properties.
struct LevelSwingingAislePlacement {
    engine::Vector3 position;  // the standing point of the cell
    Assets::Scripts::SwingingAisles::SwingingAisleType type{};
    float initialDelay = 0.0f;
    float swingDelay = 4.0f;
    int32_t swingSpeed = 1;
};

MapObjectKind SwingingAislesKind();

class GameRuntime;
// One aisle template per supermarket look.
Assets::Scripts::SwingingAisles::SwingingAisleConfig AisleTemplates(GameRuntime& runtime);
// One placeholder per aisle, with its type and timing, under the manager.
void AddAislePlaceholders(engine::Scene& scene, engine::GameObject& manager,
                          const std::vector<LevelSwingingAislePlacement>& aisles);

}  // namespace scenes
