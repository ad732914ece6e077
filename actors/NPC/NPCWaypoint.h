#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::NPC {

// One point of a moving NPC's route: where it stands for a while.
class NPCWaypoint : public engine::Component {
public:
    float WaitAtWaypoint = 0.0f;
};

}  // namespace Assets::Scripts::NPC
