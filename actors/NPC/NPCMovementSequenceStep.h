#pragma once

#include "engine/core/Vector2.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::NPC {

// One leg of a route: walk this way to that point, then stand for a while.
struct NPCMovementSequenceStep {
    engine::Vector2 WaypointPosition;
    InputDetection::InputDirection WaypointDirection = InputDetection::InputDirection::SW;
    float WaitTimeAtWaypoint = 0.0f;
};

}  // namespace Assets::Scripts::NPC
