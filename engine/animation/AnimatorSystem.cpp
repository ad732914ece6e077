#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::OnAnimate() {
    const Time& time = GetScene().GetTime();
    // A snapshot: an animator's callbacks may switch others (or itself) on or
    // off. Memory of destroyed components lasts until the end of the frame, so
    // the pointers stay valid; the live test skips those switched off since.
    snapshot_ = animators_;
    for (Animator* animator : snapshot_) {
        if (!animator->IsAlive() || !animator->IsActiveAndEnabled()) {
            continue;
        }
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Update(unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
    }
}

void AnimatorSystem::Register(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void AnimatorSystem::Unregister(Animator& animator) {
    std::erase(animators_, &animator);
}

}  // namespace engine
