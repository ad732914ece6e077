/*
 * Subscribes to the button while enabled and has the animator play the press at each click.
 */
#include "ui/Buttons/PressAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace Assets::Scripts::Buttons {

void PressAnimation::OnEnable() {
    click_ = button->OnClick().Subscribe([this] { animator->Play(pressAnimationName, 0.0f); });
}

void PressAnimation::OnDisable() {
    click_.Reset();
}

}  // namespace Assets::Scripts::Buttons
