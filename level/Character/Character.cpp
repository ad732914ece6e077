#include "level/Character/Character.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/grid/Tilemap.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "level/Items/ItemManager.h"
#include "level/Tilemaps/TilemapManager.h"
#include "level/Trolley/Trolley.h"
#include "level/Trolley/TrolleyManager.h"

namespace Assets::Scripts::Character {

using InputDetection::InputDirection;

namespace {

const char* AnimationState(Actions action, InputDirection direction) {
    const bool walking = action == Actions::Moving;
    switch (direction) {
        case InputDirection::NE:
            return walking ? Character::WALK_NE_ANIMATION : Character::STAND_NE_ANIMATION;
        case InputDirection::SE:
            return walking ? Character::WALK_SE_ANIMATION : Character::STAND_SE_ANIMATION;
        case InputDirection::SW:
            return walking ? Character::WALK_SW_ANIMATION : Character::STAND_SW_ANIMATION;
        case InputDirection::NW:
            return walking ? Character::WALK_NW_ANIMATION : Character::STAND_NW_ANIMATION;
    }
    return "";
}

}  // namespace

engine::Vector2 Character::StepVector(InputDirection direction) {
    switch (direction) {
        case InputDirection::NE:
            return NorthEast;
        case InputDirection::SE:
            return SouthEast;
        case InputDirection::SW:
            return SouthWest;
        case InputDirection::NW:
            return NorthWest;
    }
    return {};
}

InputDirection Character::ReverseDirection(InputDirection direction) {
    switch (direction) {
        case InputDirection::NE:
            return InputDirection::SW;
        case InputDirection::SE:
            return InputDirection::NW;
        case InputDirection::SW:
            return InputDirection::NE;
        case InputDirection::NW:
            return InputDirection::SE;
    }
    return InputDirection::NW;
}

engine::Vector3 Character::StandingPointOfCell(const engine::Tilemap& tilemap,
                                               engine::Vector3 position) {
    const engine::Vector3 centre =
        tilemap.GetCellCenterWorld(tilemap.WorldToCell({position.x, position.y, 0.0f}));
    return {centre.x, centre.y + gridYCenterOffset, 0.0f};
}

void Character::Initialise(Tilemaps::TilemapManager& tilemapManager, Items::ItemManager& items) {
    yellowBrickRoadTilemap = tilemapManager.GetYellowBrickRoadTilemap();
    itemManager = items;
}

void Character::OnEnable() {
    // Deactivating the object stopped a walk in progress: do not stay locked.
    if (moveLock_ && !moveCoroutine_.IsRunning()) {
        moveLock_ = false;
        isMoving_ = false;
        SetAction(Actions::Stationary, direction_);
    }
    inputSubscription_ =
        onInputDetected->Subscribe([this](InputDirection direction) { Move(direction); });
}

void Character::OnDisable() {
    inputSubscription_.Reset();
}

void Character::OnDestroy() {
    StopAllRoutines();
}

void Character::Move(InputDirection inputDirection) {
    if (!isUserInputEnabled_ || moveLock_) {
        return;
    }
    moveCoroutine_ = StartRoutine(MoveRoutine(inputDirection));
}

void Character::SetAction(Actions action, InputDirection direction) {
    direction_ = direction;
    action_ = action;
    if (!InputDetection::IsValid(direction)) {
        return;
    }
    if (animator) {
        animator->Play(AnimationState(action, direction));
    }
    if (trolleyManager && trolleyManager->Trolley() != nullptr) {
        trolleyManager->Trolley()->SetDirection(direction);
    }
}

void Character::SetStationaryDirectionToFace(InputDirection direction) {
    SetAction(Actions::Stationary, direction);
}

void Character::OnKnockedBySwingingAisle(std::optional<InputDirection> newDirection) {
    StopMoving();
    const InputDirection facing = direction_;
    PlayCrash();
    if (!newDirection) {
        GetTransform().SetPosition(
            StandingPointOfCell(*yellowBrickRoadTilemap, GetTransform().Position()));
        SetAction(Actions::Stationary, facing);
        moveLock_ = false;
        return;
    }
    SetAction(Actions::Moving, *newDirection);
    moveCoroutine_ = StartRoutine(MoveRoutine(*newDirection));
}

void Character::StopMoving() {
    moveLock_ = true;
    isMoving_ = false;
    moveCoroutine_.Stop();
}

// Items on the cells passed are collected on the way; the walk goes on. A
// collider tagged "SA" is a swinging aisle: it decides the knock-back and
// calls OnKnockedBySwingingAisle, so nothing happens here for it.
void Character::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(ITEM_TAG) && itemManager) {
        itemManager->OnItemCollected(other.GetGameObject());
    }
}

engine::Routine Character::MoveRoutine(InputDirection direction) {
    moveLock_ = true;
    const engine::Vector2 step = StepVector(direction);
    isMoving_ = true;
    bool movedEventRaised = false;
    while (isMoving_) {
        const engine::Vector3 position = GetTransform().Position();
        const engine::Vector3 target =
            StandingPointOfCell(*yellowBrickRoadTilemap, position + engine::Vector3(step));
        if (IsStepBlocked(target)) {
            isMoving_ = false;
            break;
        }
        const float speed = StepSpeed(position, target);
        if (action_ == Actions::Stationary) {
            SetAction(Actions::Moving, direction);
        }
        if (!movedEventRaised) {
            movedEventRaised = true;
            MovedEvent.Invoke();
        }
        engine::Routine walk = MoveTowards(target, speed);
        co_await walk;
    }
    if (action_ == Actions::Moving) {
        SetAction(Actions::Stationary, direction);
        PlayCrash();
    }
    moveLock_ = false;
}

// The step runs as a child of the move, so stopping the move stops the step.
engine::Routine Character::MoveTowards(engine::Vector3 target, float speed) {
    if (animator) {
        animator->SetSpeed(speed);
    }
    while (GetTransform().Position() != target) {
        GetTransform().SetPosition(engine::Vector3::MoveTowards(GetTransform().Position(), target,
                                                                speed * GetTime().DeltaTime()));
        co_await engine::NextFrame{};
    }
}

float Character::StepSpeed(engine::Vector3 from, engine::Vector3 to) {
    // A spillage decides first: no person sound while sliding through one.
    if (IsTileAn(to, SPILLAGE_TAG)) {
        return WALK_SPEED_PAST_SPILLAGE;
    }
    if (IsTileAn(from, NPC_TAG) || IsTileAn(to, NPC_TAG)) {
        if (audioSource && !audioSource->IsPlaying()) {
            audioSource->Play();
        }
        return WALK_SPEED_PAST_NPC;
    }
    return WALK_SPEED;
}

bool Character::IsStepBlocked(engine::Vector3 target) const {
    return IsTileAn(target, SWINGING_AISLE_TAG) ||
           !yellowBrickRoadTilemap->HasTile(yellowBrickRoadTilemap->WorldToCell(target));
}

// The first collider the physics reports at the point, in its documented
// (activation) order; the shopper's own collider sits on the layer probes skip.
bool Character::IsTileAn(engine::Vector3 point, const char* tag) const {
    const engine::RaycastHit2D hit =
        GetScene().System<engine::Physics2D>().Linecast(point.XY(), point.XY());
    return hit && hit.collider->CompareTag(tag);
}

void Character::PlayCrash() {
    if (trolleyManager && trolleyManager->Trolley() != nullptr) {
        trolleyManager->Trolley()->PlayTrolleyCrashAudio();
    }
}

}  // namespace Assets::Scripts::Character
