#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/grid/Vector3Int.h"
#include "level/Character/Actions.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "level/InputDetection/InputDirection.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class Tilemap;
}  // namespace engine

namespace Assets::Scripts::Items {
class ItemManager;
}
namespace Assets::Scripts::Tilemaps {
class TilemapManager;
}
namespace Assets::Scripts::Trolley {
class TrolleyManager;
}

namespace Assets::Scripts::Character {

// The shopper. A swipe sets it walking cell by cell along the walkable path
// until the next cell is off the path or holds a swinging aisle; it cannot be
// turned while it walks. Walks run on scaled game time, so they stand still
// while the game is frozen.
class Character : public engine::Component {
public:
    using InputDirection = InputDetection::InputDirection;

    static constexpr float WALK_SPEED = 7.0f;
    static constexpr float WALK_SPEED_PAST_NPC = 0.25f;
    static constexpr float WALK_SPEED_PAST_SPILLAGE = 0.25f;
    static constexpr const char* ITEM_TAG = "I";
    static constexpr const char* NPC_TAG = "N";
    static constexpr const char* SPILLAGE_TAG = "S";
    static constexpr const char* SWINGING_AISLE_TAG = "SA";
    static constexpr const char* CHARACTER_TAG = "C";
    static constexpr const char* STAND_NE_ANIMATION = "S_NE";
    static constexpr const char* STAND_SE_ANIMATION = "S_SE";
    static constexpr const char* STAND_SW_ANIMATION = "S_SW";
    static constexpr const char* STAND_NW_ANIMATION = "S_NW";
    static constexpr const char* WALK_NE_ANIMATION = "W_NE";
    static constexpr const char* WALK_SE_ANIMATION = "W_SE";
    static constexpr const char* WALK_SW_ANIMATION = "W_SW";
    static constexpr const char* WALK_NW_ANIMATION = "W_NW";

    // A cell's standing point is its centre raised by this much on y.
    static constexpr float gridYCenterOffset = 0.25f;
    static constexpr engine::Vector2 NorthEast{0.5f, 0.25f};
    static constexpr engine::Vector2 NorthWest{-0.5f, 0.25f};
    static constexpr engine::Vector2 SouthEast{0.5f, -0.25f};
    static constexpr engine::Vector2 SouthWest{-0.5f, -0.25f};

    // The animation state of standing or walking that way ("S_NE", "W_SW", ...);
    // other people use the same names. Empty for a direction outside the four.
    static const char* AnimationState(Actions action, InputDirection direction);
    // The step vector of a direction; the zero vector for anything else.
    static engine::Vector2 StepVector(InputDirection direction);
    // NE <-> SW, SE <-> NW; a value outside the four gives NW.
    static InputDirection ReverseDirection(InputDirection direction);
    // The standing point of the cell of `tilemap` that holds `position`.
    static engine::Vector3 StandingPointOfCell(const engine::Tilemap& tilemap,
                                               engine::Vector3 position);
    static engine::Vector3 StandingPoint(const engine::Tilemap& tilemap, engine::Vector3Int cell);

    // Raised once per move that takes at least one step, before that step.
    engine::Event<> MovedEvent;

    // Set on the template (the template carries its own trolley manager).
    engine::Required<engine::Animator> animator{*this, "animator"};
    engine::Ref<engine::AudioSource> audioSource;
    engine::Required<Trolley::TrolleyManager> trolleyManager{*this, "trolleyManager"};
    // Set by the character manager before the shopper is activated.
    engine::Required<InputDetection::InputDetectedEvent> onInputDetected{*this, "onInputDetected"};
    engine::Required<engine::Tilemap> yellowBrickRoadTilemap{*this, "yellowBrickRoadTilemap"};
    engine::Required<Items::ItemManager> itemManager{*this, "itemManager"};
    // Copies the walkable tilemap from the tilemap manager and keeps the item manager.
    void Initialise(Tilemaps::TilemapManager& tilemapManager, Items::ItemManager& items);

    InputDirection Direction() const { return direction_; }
    Actions Action() const { return action_; }
    bool IsMoving() const { return isMoving_; }
    bool IsUserInputEnabled() const { return isUserInputEnabled_; }
    void SetIsUserInputEnabled(bool value) { isUserInputEnabled_ = value; }

    // The handler of the input event: starts a move unless input is off or a
    // move is already in progress.
    void Move(InputDirection inputDirection);
    void SetAction(Actions action, InputDirection direction);
    void SetStationaryDirectionToFace(InputDirection direction);

    // What a swinging aisle sweeping into the shopper does once its outcome is
    // known: empty = knocked back into its cell (it may swipe again), a
    // direction = sent walking that way. Plays the crash in both cases.
    void OnKnockedBySwingingAisle(std::optional<InputDirection> newDirection);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine MoveRoutine(InputDirection direction);
    engine::Routine MoveTowards(engine::Vector3 target, float speed);
    std::optional<engine::Vector3> CentreAhead(InputDirection direction);
    float FrameTimeLeft();
    float StepSpeed(engine::Vector3 from, engine::Vector3 to);
    bool IsTileAn(engine::Vector3 point, const char* tag) const;
    void PlayCrash();
    void StopMoving();

    engine::Subscription inputSubscription_;

    InputDirection direction_ = InputDirection::SW;
    Actions action_ = Actions::Stationary;
    bool moveLock_ = false;
    bool isMoving_ = false;
    bool isUserInputEnabled_ = true;
    engine::RoutineHandle moveCoroutine_;
    // The part of the current frame's time not yet walked (see MoveTowards).
    int64_t timeLeftFrame_ = -1;
    float timeLeft_ = 0.0f;
};

}  // namespace Assets::Scripts::Character
