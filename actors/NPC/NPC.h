#pragma once

#include <memory>
#include <vector>

#include "actors/NPC/NPCMovementSequenceStep.h"
#include "actors/NPC/NPCType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "level/InputDetection/InputDirection.h"
#include "level/WaitForSeconds/RandomWaitForSeconds.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Assets::Scripts::NPC {

class NPCPlaceholder;

// Another person in the shop: it never blocks or pushes the shopper, it only
// carries a collider tagged "N" that slows the shopper's steps next to it.
// A static one stands and may turn its head now and then; a moving one walks
// its route of waypoints for ever, standing a while at each.
class NPC : public engine::Component {
public:
    using InputDirection = InputDetection::InputDirection;

    static constexpr const char* DESTROY_ANIMATOR_PARAMETER = "DestroyAnimator";
    static constexpr float idleAnimationMinimumDelay = 1.0f;
    static constexpr float idleAnimationMaximumDelay = 4.0f;

    // Set on the template. The animator of a static NPC that never turns
    // removes itself once its pose shows.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> follow;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    virtual void Initialize(const NPCPlaceholder& placeholder, bool isPreviewMode);
    void Play();
    void Pause(bool pause);
    virtual void Show(bool value, bool affectPause, bool affectAnimator);
    void Reset();
    engine::Transform* GetFollowTransform() const;
    virtual void SetStandingStillDirection(InputDirection direction);
    virtual void SetWalkingDirection(InputDirection direction);

    // NE or NW when the end lies higher, else SE or SW; east when it lies right of the start.
    static InputDirection GetWaypointDirection(engine::Vector2 start, engine::Vector2 end);
    // A waypoint of a route: where it is and how long the NPC stands there.
    struct Waypoint {
        engine::Vector2 position;
        float wait = 0.0f;
    };
    // W0, W1, ... Wn-1, then round again; the step to W0 comes from Wn-1.
    static std::vector<NPCMovementSequenceStep> LoopSequence(const std::vector<Waypoint>& points);
    // W1 ... Wn-1 and back to W0; empty with fewer than two waypoints.
    static std::vector<NPCMovementSequenceStep> LoopBackSequence(
        const std::vector<Waypoint>& points);

    bool IsPaused() const { return isPaused; }
    bool IsPlaying() const { return isPlaying; }
    bool IsStaticNPC() const { return isStaticNPC; }
    NPCType Type() const { return npcType; }
    InputDirection CurrentActionDirection() const { return currentActionDirection; }
    const std::vector<NPCMovementSequenceStep>& MovementSequenceData() const {
        return movementSequenceData;
    }

protected:
    void OnDestroy() override;

private:
    engine::Routine Move();
    engine::Routine MoveTowards(NPCMovementSequenceStep step);
    engine::Routine PlayIdleAnimations();
    void StopRoutines();

    bool isPaused = false;
    bool isPausable = true;
    bool isPlaying = false;
    InputDirection currentActionDirection = InputDirection::SW;
    bool isStaticNPC = true;
    NPCType npcType = NPCType::Shopper;
    bool animate = true;
    InputDirection initialActionDirection = InputDirection::SW;
    engine::Vector3 initialPosition;
    float movementSpeed = 1.0f;
    float initialMovementDelay = 0.0f;
    std::vector<NPCMovementSequenceStep> movementSequenceData;
    std::unique_ptr<WaitForSeconds::RandomWaitForSeconds> initialAnimationDelay;
    engine::RoutineHandle moveCoroutine;
    engine::RoutineHandle moveTowardsCoroutine;
    engine::RoutineHandle idleAnimationCoroutine;
};

}  // namespace Assets::Scripts::NPC
