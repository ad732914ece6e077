#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actors/SwingingAisles/SwingingAisleType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "level/InputDetection/InputDirection.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::SwingingAisles {

class SwingingAislePlaceholder;

// A hinged shelf end on a path cell that swings from side to side at a fixed
// rhythm. The shopper never walks into its cell; a swing that sweeps into the
// shopper knocks it back or sends it off, by the aisle's type, the side it
// swings to and whether the swing is still in its first half.
//
// The trigger covers the aisle's own cell while it rests (so the shopper's
// probe finds it). A swing sweeps one side of the cell, west when it swings
// left, east when it swings right: its first half reaches into the
// neighbouring cell on the hinge's side (north for an aisle swinging above,
// south below), its second half into the other one on that side, always short
// of the neighbours' standing points so that those cells stay walkable. A
// shopper standing there is hit as the sweep arrives and pushed away from
// the aisle; one walking through is hit as it enters the sweep.
class SwingingAisle : public engine::Component {
public:
    static constexpr const char* SWING_LEFT_ABOVE_ANIMATION = "SA_L";
    static constexpr const char* SWING_RIGHT_ABOVE_ANIMATION = "SA_R";
    static constexpr const char* SWING_LEFT_BELOW_ANIMATION = "SB_L";
    static constexpr const char* SWING_RIGHT_BELOW_ANIMATION = "SB_R";
    static constexpr const char* CHARACTER_TAG = "C";
    static constexpr float halfSwingAnimationDelay = 0.5f;

    // Set on the template.
    engine::Ref<engine::SpriteRenderer> spriteRenderer1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer2;
    engine::Required<engine::Animator> animator{*this, "animator"};
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::PolygonCollider2D> collider2d;

    SwingingAisleType Type() const { return type_; }
    SwingDirection Direction() const { return direction_; }
    bool EarlyHit() const { return earlyHit_; }
    const std::string& SwingLeftAnimationName() const { return swingLeftAnimationName_; }
    const std::string& SwingRightAnimationName() const { return swingRightAnimationName_; }

    void Initialize(const SwingingAislePlaceholder& placeholder, bool isPreviewMode);
    // Stops a running swing routine and starts again from the initial delay.
    void StartSwinging();
    void SetIsAudioEnabled(bool value);
    void Show(bool value);

    // The trigger's outline around the aisle's position: at rest, and while a
    // swing reaches into the neighbouring cell of that direction.
    static std::vector<engine::Vector2> RestingOutline();
    static std::vector<engine::Vector2> SweepOutline(InputDetection::InputDirection neighbour);
    // The neighbouring cell a half of the present swing reaches into.
    InputDetection::InputDirection SweptNeighbour(bool firstHalf) const;

protected:
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine SwingRoutine();
    void Swing();
    void SetOutline(std::vector<engine::Vector2> outline);

    SwingingAisleType type_ = SwingingAisleType::SwingAbove;
    int32_t swingSpeed = 5;
    SwingDirection direction_ = SwingDirection::Right;
    bool earlyHit_ = true;
    std::string swingLeftAnimationName_;
    std::string swingRightAnimationName_;
    float initialDelayWaitForSeconds = 0.0f;
    float swingDelay = 0.0f;
    engine::RoutineHandle swingCoroutine;
};

}  // namespace Assets::Scripts::SwingingAisles
