#pragma once

#include "actors/MainMenu/FlyingFigure.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Assets::Scripts::MainMenu {

// The gull of the end scene: flaps its wings towards the south-west and
// bobs on the air (its picture, a child, moves; the bird itself stays put).
class SeagullFlyer : public FlyingFigure {
public:
    static constexpr const char* FLAP_SOUTH_WEST_ANIMATION = "Idle";
    static constexpr float hoverAmplitude = 0.08f;
    static constexpr float hoverSpeed = 3.0f;

    engine::Required<engine::Animator> animator{*this, "animator"};
    engine::Required<engine::GameObject> picture{*this, "picture"};

    void Hover() override;
    void FlapSouthWest() override;

protected:
    void OnDestroy() override;

private:
    engine::Routine Bob();

    engine::RoutineHandle hover_;
};

}  // namespace Assets::Scripts::MainMenu
