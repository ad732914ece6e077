#include "actors/SwingingAisles/SwingingAisle.h"

#include "actors/SwingingAisles/SwingingAislePlaceholder.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/Character.h"
#include "level/Character/SwingingAisleKnockback.h"

namespace Assets::Scripts::SwingingAisles {

namespace {

// Grid units (one cell = 1 along each axis) to world units: u runs north-east, v north-west.
engine::Vector2 FromGrid(float u, float v) {
    return {(u - v) * 0.5f, (u + v) * 0.25f};
}

// Half the cell's size, a little less, so a shopper beside the resting aisle does not touch it.
constexpr float kRest = 0.45f;
// The sweep's arm: most of a cell wide, ending before the neighbour's standing point
// (a shopper standing there still overlaps it by a little).
constexpr float kArmHalfWidth = 0.3f;
constexpr float kArmReach = 0.85f;

}  // namespace

std::vector<engine::Vector2> SwingingAisle::RestingOutline() {
    return {FromGrid(-kRest, -kRest), FromGrid(kRest, -kRest), FromGrid(kRest, kRest),
            FromGrid(-kRest, kRest)};
}

// The cell and one arm into the neighbour, drawn for the north-east one and turned.
std::vector<engine::Vector2> SwingingAisle::SweepOutline(InputDetection::InputDirection neighbour) {
    const float k = kRest;
    const float w = kArmHalfWidth;
    const float r = kArmReach;
    const engine::Vector2 northEastArm[] = {{-k, -k}, {k, -k}, {k, -w}, {r, -w},
                                            {r, w},   {k, w},  {k, k},  {-k, k}};
    std::vector<engine::Vector2> outline;
    for (const engine::Vector2 p : northEastArm) {
        switch (neighbour) {
            case InputDetection::InputDirection::NE:
                outline.push_back(FromGrid(p.x, p.y));
                break;
            case InputDetection::InputDirection::NW:
                outline.push_back(FromGrid(-p.y, p.x));
                break;
            case InputDetection::InputDirection::SW:
                outline.push_back(FromGrid(-p.x, -p.y));
                break;
            case InputDetection::InputDirection::SE:
                outline.push_back(FromGrid(p.y, -p.x));
                break;
        }
    }
    return outline;
}

InputDetection::InputDirection SwingingAisle::SweptNeighbour(bool firstHalf) const {
    using InputDetection::InputDirection;
    const bool west = direction_ == SwingDirection::Left;
    const bool north = (type_ == SwingingAisleType::SwingAbove) == firstHalf;
    if (west) {
        return north ? InputDirection::NW : InputDirection::SW;
    }
    return north ? InputDirection::NE : InputDirection::SE;
}

void SwingingAisle::Initialize(const SwingingAislePlaceholder& placeholder, bool isPreviewMode) {
    if (isPreviewMode) {
        if (collider2d) {
            GetScene().Destroy(*collider2d);
        }
        if (audioSource) {
            GetScene().Destroy(*audioSource);
        }
        collider2d = nullptr;
        audioSource = nullptr;
    }
    GetTransform().SetPosition(placeholder.GetTransform().Position());
    type_ = placeholder.SwingingIsleType;
    swingDelay = placeholder.SwingDelay;
    swingSpeed = placeholder.SwingSpeed;
    initialDelayWaitForSeconds = placeholder.InitialDelay;
    animator->SetSpeed(static_cast<float>(swingSpeed));
    const bool above = type_ == SwingingAisleType::SwingAbove;
    swingLeftAnimationName_ = above ? SWING_LEFT_ABOVE_ANIMATION : SWING_LEFT_BELOW_ANIMATION;
    swingRightAnimationName_ = above ? SWING_RIGHT_ABOVE_ANIMATION : SWING_RIGHT_BELOW_ANIMATION;
    // At rest the aisle shows the end of its last swing, and Direction names that side.
    direction_ = above ? SwingDirection::Right : SwingDirection::Left;
    animator->Play(above ? swingRightAnimationName_ : swingLeftAnimationName_, 1.0f);
    earlyHit_ = true;
    SetOutline(RestingOutline());
}

void SwingingAisle::StartSwinging() {
    swingCoroutine.Stop();
    swingCoroutine = StartRoutine(SwingRoutine());
}

void SwingingAisle::SetIsAudioEnabled(bool value) {
    if (audioSource) {
        audioSource->SetEnabled(value);
    }
}

void SwingingAisle::Show(bool value) {
    for (engine::SpriteRenderer* renderer : {spriteRenderer1.Get(), spriteRenderer2.Get()}) {
        if (renderer != nullptr) {
            renderer->SetEnabled(value);
        }
    }
}

void SwingingAisle::OnDestroy() {
    swingCoroutine.Stop();
}

engine::Routine SwingingAisle::SwingRoutine() {
    if (initialDelayWaitForSeconds > 0.0f) {
        co_await engine::WaitForSeconds{initialDelayWaitForSeconds};
    }
    while (true) {
        earlyHit_ = true;
        Swing();
        co_await engine::WaitForSeconds{halfSwingAnimationDelay};
        earlyHit_ = false;
        SetOutline(SweepOutline(SweptNeighbour(false)));
        co_await engine::WaitForSeconds{halfSwingAnimationDelay};
        SetOutline(RestingOutline());
        if (swingDelay > 0.0f) {
            co_await engine::WaitForSeconds{swingDelay};
        }
    }
}

void SwingingAisle::Swing() {
    const bool toLeft = direction_ == SwingDirection::Right;
    animator->Play(toLeft ? swingLeftAnimationName_ : swingRightAnimationName_);
    direction_ = toLeft ? SwingDirection::Left : SwingDirection::Right;
    if (audioSource && audioSource->Enabled()) {
        audioSource->Stop();
        audioSource->Play();
    }
    SetOutline(SweepOutline(SweptNeighbour(true)));
}

void SwingingAisle::SetOutline(std::vector<engine::Vector2> outline) {
    if (collider2d) {
        collider2d->SetPoints(std::move(outline));
    }
}

// The shopper's own knock-back rules decide where the hit sends it. A
// shopper whose input is off (the intro, or the last move of a move-count
// level running out) is left alone: a knock then would be a move the player
// never made, charged before the level starts or after its moves are spent.
void SwingingAisle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(CHARACTER_TAG)) {
        return;
    }
    auto* character = other.GetGameObject().GetComponent<Character::Character>();
    if (character == nullptr || !character->IsUserInputEnabled()) {
        return;
    }
    const Character::SwingingAisleKnockback::Hit hit{type_ == SwingingAisleType::SwingAbove,
                                                     direction_ == SwingDirection::Left, earlyHit_};
    character->OnKnockedBySwingingAisle(Character::SwingingAisleKnockback::Outcome(
        character->Action(), character->Direction(), hit));
}

}  // namespace Assets::Scripts::SwingingAisles
