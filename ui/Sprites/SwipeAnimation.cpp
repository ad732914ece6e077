/*
 * Looks up the animator once, in Awake, then runs it at speed 1 on enable and freezes it at 0 on
 * disable. Without an animator, both do nothing.
 */
#include "ui/Sprites/SwipeAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Assets::Scripts::Sprites {

void SwipeAnimation::Awake() {
    animator_ = GetGameObject().GetComponent<engine::Animator>();
}

void SwipeAnimation::OnEnable() {
    if (animator_) {
        animator_->SetSpeed(1.0f);
    }
}

void SwipeAnimation::OnDisable() {
    if (animator_) {
        animator_->SetSpeed(0.0f);
    }
}

}  // namespace Assets::Scripts::Sprites
