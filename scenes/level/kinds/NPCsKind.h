#pragma once

#include <vector>

#include "actors/NPC/NPCType.h"
#include "engine/core/Vector3.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/level/MapObjectKind.h"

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

}  // namespace scenes
