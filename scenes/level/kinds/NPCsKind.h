#pragma once

#include <string>
#include <vector>

#include "actors/NPC/NPCPrefabConfig.h"
#include "actors/NPC/NPCType.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/level/MapObjectKind.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes {

// One person: a point in the "NPCs" layer (standing) or a polyline whose
// points are the waypoints of its route (walking; it starts on the first).
struct LevelNPCPlacement {
    Assets::Scripts::NPC::NPCType type{};
    bool isStatic = true;
    engine::Vector3 position;  // the standing point of its cell, or of the first waypoint
    Assets::Scripts::InputDetection::InputDirection direction =
        Assets::Scripts::InputDetection::InputDirection::SW;
    bool animate = true;
    float speed = 1.0f;
    bool loopBack = false;
    float initialDelay = 0.0f;
    bool pauseable = true;
    struct Waypoint {
        engine::Vector3 position;
        float wait = 0.0f;
    };
    std::vector<Waypoint> waypoints;
};

MapObjectKind NPCsKind();

class GameRuntime;
// A person drawn with that sprite table (a collider tagged "N", an animator, an NPC).
engine::Prefab PersonTemplate(GameRuntime& runtime, const std::string& sprites);
// The three templates of every NPC pack.
Assets::Scripts::NPC::NPCPrefabConfig NPCTemplates(GameRuntime& runtime);
// The n-th placeholder (0-based) of a person, with its route, under the manager.
void AddNPCPlaceholder(engine::Scene& scene, engine::GameObject& manager,
                       const LevelNPCPlacement& npc, size_t n);

}  // namespace scenes
