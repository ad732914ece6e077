/*
 * Drives one figure from the settings of its placeholder. Initialize copies what it needs and must
 * come before Play, which starts one of two routines: Move for a walker, PlayIdleAnimations for a
 * static figure that turns. Move runs each leg as a separate MoveTowards routine and waits for it
 * to end. The routines share isPaused, which they poll each frame, and currentActionDirection,
 * which the last pose set leaves for the next one to start from. Reset stops the routines and lets
 * Play begin again.
 */
#include "actors/NPC/NPC.h"

#include "actors/NPC/NPCAnimationNames.h"
#include "actors/NPC/NPCPlaceholder.h"
#include "actors/NPC/NPCWaypoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::NPC {

namespace {

// The distance at which a leg counts as finished; a leg already this short ends without using a
// frame.
constexpr float kArrived = 0.001f;

// NE <-> NW, SE <-> SW: the head turns across the figure's vertical axis.
InputDetection::InputDirection Mirrored(InputDetection::InputDirection direction) {
    using InputDetection::InputDirection;
    switch (direction) {
        case InputDirection::NE:
            return InputDirection::NW;
        case InputDirection::NW:
            return InputDirection::NE;
        case InputDirection::SE:
            return InputDirection::SW;
        case InputDirection::SW:
            return InputDirection::SE;
    }
    // A value outside the four directions comes back unchanged.
    return direction;
}

}  // namespace

// The static and the moving branch fill different fields. A static figure keeps movementSpeed at
// 1, so that Pause(false) gives its animator normal speed again.
void NPC::Initialize(const NPCPlaceholder& placeholder, bool isPreviewMode) {
    if (isPreviewMode) {
        if (auto* collider =
                GetGameObject().GetComponentInChildren<engine::PolygonCollider2D>(true)) {
            GetScene().Destroy(*collider);
        }
    }
    isPausable = placeholder.IsPauseable;
    npcType = placeholder.NPCType;
    isStaticNPC = placeholder.StaticNPC;
    initialPosition = placeholder.GetTransform().Position();
    GetTransform().SetPosition(initialPosition);
    if (!isStaticNPC) {
        movementSpeed = placeholder.MovementSpeed;
        if (animator) {
            animator->SetSpeed(movementSpeed);
        }
        initialMovementDelay = placeholder.InitialMovementDelay;
        std::vector<Waypoint> points;
        for (const NPCWaypoint* waypoint : placeholder.GetAllWaypoints()) {
            // Positions and waits are copied, since the manager destroys the placeholder, and the
            // waypoints with it, right after this call.
            points.push_back({waypoint->GetTransform().Position().XY(), waypoint->WaitAtWaypoint});
        }
        movementSequenceData =
            placeholder.LoopBack ? LoopBackSequence(points) : LoopSequence(points);
        return;
    }
    animate = placeholder.Animate;
    initialActionDirection = placeholder.ActionDirection;
    // A figure that never turns returns before initialAnimationDelay is made; Play takes the
    // missing delay as a sign to start no idle routine.
    if (!animate) {
        SetStandingStillDirection(placeholder.ActionDirection);
        if (animator) {
            // Shown now, so that the pose is on screen before the animator removes itself.
            animator->Update(0.0f);
            animator->SetBool(DESTROY_ANIMATOR_PARAMETER, true);
        }
        return;
    }
    initialAnimationDelay = std::make_unique<WaitForSeconds::RandomWaitForSeconds>(
        idleAnimationMinimumDelay, idleAnimationMaximumDelay, GetTime(), GetRandom());
}

// Only Move sets isPlaying, so the early return concerns walkers alone. A static figure played
// again goes back to its initial facing, and its old idle routine is stopped first so that two
// never turn it at once.
void NPC::Play() {
    if (isPlaying) {
        return;
    }
    Pause(false);
    if (isStaticNPC) {
        SetStandingStillDirection(initialActionDirection);
        if (!animate || !initialAnimationDelay) {
            return;
        }
        idleAnimationCoroutine.Stop();
        idleAnimationCoroutine = StartRoutine(PlayIdleAnimations());
        return;
    }
    moveCoroutine.Stop();
    moveCoroutine = StartRoutine(Move());
}

// For a figure that is not pausable both pausing and resuming are ignored. Otherwise speed 0
// freezes the animation, while the routines see isPaused and hold still themselves.
void NPC::Pause(bool pause) {
    if (!isPausable) {
        return;
    }
    isPaused = pause;
    if (animator) {
        animator->SetSpeed(pause ? 0.0f : movementSpeed);
    }
}

// Hiding only stops the drawing: without affectPause the figure walks on unseen and reappears
// further along its route.
void NPC::Show(bool value, bool affectPause, bool affectAnimator) {
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(value);
    }
    if (affectPause) {
        Pause(!value);
    }
    if (affectAnimator && animator) {
        animator->SetEnabled(value);
    }
}

// A moving NPC without a route has nothing to go back to: it stays where it is.
void NPC::Reset() {
    // Cleared so that the next Play of a walker is not turned away.
    isPlaying = false;
    StopRoutines();
    if (!isStaticNPC && !movementSequenceData.empty()) {
        SetStandingStillDirection(movementSequenceData.front().WaypointDirection);
        GetTransform().SetPosition(initialPosition);
    }
}

engine::Transform* NPC::GetFollowTransform() const {
    return follow ? &follow->GetTransform() : nullptr;
}

// The direction is kept even without an animator, because Move and PlayIdleAnimations read it
// back.
void NPC::SetStandingStillDirection(InputDirection direction) {
    currentActionDirection = direction;
    if (animator) {
        animator->Play(NPCAnimationNames::Standing(direction));
    }
}

void NPC::SetWalkingDirection(InputDirection direction) {
    currentActionDirection = direction;
    if (animator) {
        animator->Play(NPCAnimationNames::Walking(direction));
    }
}

// Ties fall to the south and to the west: (0,0) to (2,1) gives NE, (0,0) to (2,0) gives SE, and
// two equal points give SW.
NPC::InputDirection NPC::GetWaypointDirection(engine::Vector2 start, engine::Vector2 end) {
    if (start.y < end.y) {
        return start.x < end.x ? InputDirection::NE : InputDirection::NW;
    }
    return start.x < end.x ? InputDirection::SE : InputDirection::SW;
}

std::vector<NPCMovementSequenceStep> NPC::LoopSequence(const std::vector<Waypoint>& points) {
    std::vector<NPCMovementSequenceStep> steps;
    for (size_t i = 0; i < points.size(); ++i) {
        // The size is added before subtracting so that the unsigned index cannot wrap below zero:
        // with three points, i = 0 gives (0 + 3 - 1) % 3 = 2, the last point.
        const Waypoint& previous = points[(i + points.size() - 1) % points.size()];
        steps.push_back({points[i].position,
                         GetWaypointDirection(previous.position, points[i].position),
                         points[i].wait});
    }
    return steps;
}

std::vector<NPCMovementSequenceStep> NPC::LoopBackSequence(const std::vector<Waypoint>& points) {
    std::vector<NPCMovementSequenceStep> steps;
    if (points.size() < 2) {
        return steps;
    }
    for (size_t i = 1; i < points.size(); ++i) {
        steps.push_back({points[i].position,
                         GetWaypointDirection(points[i - 1].position, points[i].position),
                         points[i].wait});
    }
    // The way back starts one before the last point, so the turning point is not visited twice.
    // The index drops after the test: three points give 1, then 0, for the whole route W1, W2, W1,
    // W0.
    for (size_t i = points.size() - 1; i-- > 0;) {
        steps.push_back({points[i].position,
                         GetWaypointDirection(points[i + 1].position, points[i].position),
                         points[i].wait});
    }
    return steps;
}

void NPC::OnDestroy() {
    StopRoutines();
}

// A leg has its own handle, so it is stopped along with the route that started it.
void NPC::StopRoutines() {
    moveCoroutine.Stop();
    moveTowardsCoroutine.Stop();
    idleAnimationCoroutine.Stop();
}

engine::Routine NPC::Move() {
    isPlaying = true;
    if (initialMovementDelay > 0.0f) {
        co_await engine::WaitForSeconds{initialMovementDelay};
    }
    if (movementSequenceData.empty()) {
        co_return;
    }
    size_t k = 0;
    while (true) {
        moveTowardsCoroutine.Stop();
        const NPCMovementSequenceStep step = movementSequenceData[k];
        // The leg may already be over when StartRoutine returns, which is why its state is read
        // before the wait below.
        moveTowardsCoroutine = StartRoutine(MoveTowards(step));
        const bool arrivedAtOnce = !moveTowardsCoroutine.IsRunning();
        engine::WaitWhile walking{[this] { return moveTowardsCoroutine.IsRunning(); }};
        co_await walking;
        SetStandingStillDirection(currentActionDirection);
        if (step.WaitTimeAtWaypoint > 0.0f) {
            co_await engine::WaitForSeconds{step.WaitTimeAtWaypoint};
        } else if (arrivedAtOnce) {
            // A route whose every leg is empty and without a stand would never
            // give the frame back: the level would lock up. One frame per such leg.
            co_await engine::NextFrame{};
        }
        k = (k + 1) % movementSequenceData.size();
    }
}

engine::Routine NPC::MoveTowards(NPCMovementSequenceStep step) {
    SetWalkingDirection(step.WaypointDirection);
    const engine::Vector3 target(step.WaypointPosition.x, step.WaypointPosition.y, 0.0f);
    while (engine::Vector3::Distance(GetTransform().Position(), target) > kArrived) {
        // Checked before every step, so a pause in the middle of a leg holds the figure where it
        // is.
        while (isPaused) {
            co_await engine::NextFrame{};
        }
        // A step is at most speed times frame time, for example 2 * 0.02 = 0.04, and does not
        // overshoot the target.
        GetTransform().SetPosition(engine::Vector3::MoveTowards(
            GetTransform().Position(), target, movementSpeed * GetTime().DeltaTime()));
        co_await engine::NextFrame{};
    }
}

engine::Routine NPC::PlayIdleAnimations() {
    while (true) {
        while (isPaused) {
            co_await engine::NextFrame{};
        }
        co_await *initialAnimationDelay;
        // A pause may begin during the delay; the turn then waits until the figure is resumed.
        while (isPaused) {
            co_await engine::NextFrame{};
        }
        SetStandingStillDirection(Mirrored(currentActionDirection));
    }
}

}  // namespace Assets::Scripts::NPC
