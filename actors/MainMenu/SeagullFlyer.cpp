/*
 * Moves the gull's picture up and down on a sine wave with a routine that Hover restarts and
 * OnDestroy stops, while the wing flap is a separate animator clip.
 */
#include "actors/MainMenu/SeagullFlyer.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Assets::Scripts::MainMenu {

void SeagullFlyer::Hover() {
    hover_.Stop();
    hover_ = StartRoutine(Bob());
}

void SeagullFlyer::FlapSouthWest() {
    animator->Play(FLAP_SOUTH_WEST_ANIMATION);
}

void SeagullFlyer::OnDestroy() {
    hover_.Stop();
}

engine::Routine SeagullFlyer::Bob() {
    engine::Transform& transform = picture->GetTransform();
    const engine::Vector3 rest = transform.LocalPosition();
    float elapsed = 0.0f;
    while (true) {
        elapsed += GetTime().DeltaTime();
        // At speed 3 a full bob takes 2 pi / 3, about 2.1 seconds, and stays within 0.08 of the
        // rest height.
        transform.SetLocalPosition(
            {rest.x, rest.y + std::sin(elapsed * hoverSpeed) * hoverAmplitude, rest.z});
        co_await engine::NextFrame{};
    }
}

}  // namespace Assets::Scripts::MainMenu
