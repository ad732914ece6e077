/*
 * Plays one of three named states on the animator found in Awake. Each call goes through Play,
 * which does nothing while there is no animator, as before Awake.
 */
#include "level/Level/CinematicBlackBars.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Assets::Scripts::Level {

void CinematicBlackBars::Awake() {
    animator_ = GetGameObject().GetComponent<engine::Animator>();
}

void CinematicBlackBars::Close() {
    Play(closeAnimation);
}

void CinematicBlackBars::CinematicMode() {
    Play(cinematicAnimation);
}

void CinematicBlackBars::Open() {
    Play(openAnimation);
}

void CinematicBlackBars::Play(const char* state) {
    if (animator_) {
        animator_->Play(state);
    }
}

}  // namespace Assets::Scripts::Level
