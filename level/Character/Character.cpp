#include "level/Character/Character.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/grid/Tilemap.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "level/Character/SlideRule.h"
#include "level/Items/ItemManager.h"
#include "level/Tilemaps/TilemapManager.h"
#include "level/Trolley/Trolley.h"
#include "level/Trolley/TrolleyManager.h"

namespace Assets::Scripts::Character {

using InputDetection::InputDirection;

namespace {

// Closer than this to a standing point (or to a grid line) is on it.
constexpr float kOnTheSpot = 1e-4f;

// The grid as the shopper finds it at this very step: the walkable tilemap,
// and a swinging aisle wherever the probe at a cell's standing point meets one
// (aisles swing, so this is asked afresh before every step).
class ShopperGrid final : public SlideGrid {
public:
    ShopperGrid(const engine::Tilemap& tilemap, const engine::Physics2D& physics)
        : tilemap_(tilemap), physics_(physics) {}

    bool IsWalkable(Cell cell) const override { return tilemap_.HasTile(cell); }
    bool IsBlocking(Cell cell) const override {
        const engine::Vector2 point = Character::StandingPoint(tilemap_, cell).XY();
        const engine::RaycastHit2D hit = physics_.Linecast(point, point);
        return hit && hit.collider->CompareTag(Character::SWINGING_AISLE_TAG);
    }

private:
    const engine::Tilemap& tilemap_;
    const engine::Physics2D& physics_;
};

}  // namespace

const char* Character::AnimationState(Actions action, InputDirection direction) {
    const bool walking = action == Actions::Moving;
    switch (direction) {
        case InputDirection::NE:
            return walking ? WALK_NE_ANIMATION : STAND_NE_ANIMATION;
        case InputDirection::SE:
            return walking ? WALK_SE_ANIMATION : STAND_SE_ANIMATION;
        case InputDirection::SW:
            return walking ? WALK_SW_ANIMATION : STAND_SW_ANIMATION;
        case InputDirection::NW:
            return walking ? WALK_NW_ANIMATION : STAND_NW_ANIMATION;
    }
    return "";
}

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
    return StandingPoint(tilemap, tilemap.WorldToCell({position.x, position.y, 0.0f}));
}

engine::Vector3 Character::StandingPoint(const engine::Tilemap& tilemap, engine::Vector3Int cell) {
    const engine::Vector3 centre = tilemap.GetCellCenterWorld(cell);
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
    isMoving_ = true;
    bool movedEventRaised = false;
    if (const auto centre = CentreAhead(direction)) {
        if (action_ == Actions::Stationary) {
            SetAction(Actions::Moving, direction);
        }
        movedEventRaised = true;
        MovedEvent.Invoke();
        engine::Routine walk = MoveTowards(*centre, StepSpeed(GetTransform().Position(), *centre));
        co_await walk;
    }
    while (isMoving_) {
        const engine::Tilemap& tilemap = *yellowBrickRoadTilemap;
        const ShopperGrid grid(tilemap, GetScene().System<engine::Physics2D>());
        // Every step starts at a standing point (see CentreAhead), so the
        // cell of the position gives the next cell at once.
        const engine::Vector3 position = GetTransform().Position();
        const auto next = SlideRule::Step(grid, tilemap.WorldToCell(position), direction);
        if (!next) {
            isMoving_ = false;
            break;
        }
        const engine::Vector3 target = StandingPoint(tilemap, *next);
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

// A knock can leave the shopper part way through a step, and the walk it
// starts then (carrying on, or sent back) runs along the same grid line: it
// first goes on to the standing point ahead, the cell being entered or the cell
// being left, so that every step after it starts from a cell centre. Setting
// off from between two cells straight for the next cell's centre would leave
// the grid lines. Nothing to do at a standing point; a walk across the line
// (which no knock-back gives) starts from the centre of the cell it is in.
std::optional<engine::Vector3> Character::CentreAhead(InputDirection direction) {
    const engine::Tilemap& tilemap = *yellowBrickRoadTilemap;
    const engine::Vector3 position = GetTransform().Position();
    const engine::Vector3 centre = StandingPointOfCell(tilemap, position);
    const engine::Vector2 toCentre = (centre - position).XY();
    if (toCentre.Magnitude() < kOnTheSpot) {
        GetTransform().SetPosition(centre);
        return std::nullopt;
    }
    const engine::Vector2 step = StepVector(direction);
    if (std::abs(toCentre.x * step.y - toCentre.y * step.x) > kOnTheSpot) {
        GetTransform().SetPosition(centre);
        return std::nullopt;
    }
    const bool centreIsAhead = toCentre.x * step.x + toCentre.y * step.y > 0.0f;
    return centreIsAhead
               ? centre
               : StandingPointOfCell(tilemap, centre + engine::Vector3{step.x, step.y, 0});
}

// The step runs as a child of the move, so stopping the move stops the step.
// A step that ends part way through a frame hands the rest of the frame's
// time to the next step at once, so that a slide takes the same time at any
// frame rate (a step that waited for the next frame would lose up to a frame
// at every cell: a quarter of the speed at 30 frames a second).
engine::Routine Character::MoveTowards(engine::Vector3 target, float speed) {
    if (animator) {
        animator->SetSpeed(speed);
    }
    while (true) {
        const float time = FrameTimeLeft();
        const engine::Vector3 position = GetTransform().Position();
        const float distance = engine::Vector3::Distance(position, target);
        if (speed * time >= distance) {
            GetTransform().SetPosition(target);
            timeLeft_ = speed > 0.0f ? time - distance / speed : 0.0f;
            co_return;
        }
        GetTransform().SetPosition(engine::Vector3::MoveTowards(position, target, speed * time));
        timeLeft_ = 0.0f;
        co_await engine::NextFrame{};
    }
}

float Character::FrameTimeLeft() {
    const int64_t frame = GetTime().FrameCount();
    if (frame != timeLeftFrame_) {
        timeLeftFrame_ = frame;
        timeLeft_ = GetTime().DeltaTime();
    }
    return timeLeft_;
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
