#pragma once

#include <vector>

#include "actors/NPC/NPCType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/InputDetection/InputDirection.h"

namespace engine {
class Animator;
}

namespace Assets::Scripts::NPC {

class NPCWaypoint;

// Where an NPC goes and how it behaves, as the level designer set it; its
// route is the child "Waypoints" and that child's children. The manager reads
// it and destroys it when it wakes.
class NPCPlaceholder : public engine::Component {
public:
    static constexpr const char* WAYPOINTS_NAME = "Waypoints";

    Scripts::NPC::NPCType NPCType = Scripts::NPC::NPCType::Shopper;
    bool StaticNPC = true;
    InputDetection::InputDirection ActionDirection = InputDetection::InputDirection::SW;
    bool Animate = true;
    float MovementSpeed = 1.0f;
    bool LoopBack = false;
    float InitialMovementDelay = 0.0f;
    bool IsPauseable = true;
    // Shows the facing chosen while the level is edited; levels read from maps have none.
    engine::Ref<engine::Animator> animator;

    std::vector<NPCWaypoint*> GetAllWaypoints() const;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPose();

    InputDetection::InputDirection previousActionDirection = InputDetection::InputDirection::SW;
};

}  // namespace Assets::Scripts::NPC
