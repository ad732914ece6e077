/*
 * Gathers the route for the manager and shows the chosen facing, posing the animator again only
 * when the facing has changed.
 */
#include "actors/NPC/NPCPlaceholder.h"

#include "actors/NPC/NPCAnimationNames.h"
#include "actors/NPC/NPCWaypoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Assets::Scripts::NPC {

std::vector<NPCWaypoint*> NPCPlaceholder::GetAllWaypoints() const {
    std::vector<NPCWaypoint*> waypoints;
    for (const engine::GameObject* child : GetGameObject().Children()) {
        if (child->Name() != WAYPOINTS_NAME) {
            continue;
        }
        for (const engine::GameObject* point : child->Children()) {
            if (auto* waypoint = point->GetComponent<NPCWaypoint>()) {
                waypoints.push_back(waypoint);
            }
        }
        // Only the first child of that name counts; without one the route is empty.
        break;
    }
    return waypoints;
}

void NPCPlaceholder::Start() {
    ShowPose();
}

void NPCPlaceholder::Update() {
    if (ActionDirection != previousActionDirection) {
        ShowPose();
    }
}

void NPCPlaceholder::ShowPose() {
    if (animator) {
        animator->Play(NPCAnimationNames::Standing(ActionDirection));
        // An update of zero time puts the pose on screen without advancing it.
        animator->Update(0.0f);
    }
    // Noted even without an animator, so that Update does not call again every frame.
    previousActionDirection = ActionDirection;
}

}  // namespace Assets::Scripts::NPC
