/*
 * Keeps the animator on the pose of the chosen swing type: once at the start, then again whenever
 * a frame finds the type changed.
 */
#include "actors/SwingingAisles/SwingingAislePlaceholder.h"

#include "engine/animation/Animator.h"

namespace Assets::Scripts::SwingingAisles {

void SwingingAislePlaceholder::Start() {
    ShowPose();
}

void SwingingAislePlaceholder::Update() {
    if (SwingingIsleType != previousSwingingIsleType) {
        ShowPose();
    }
}

void SwingingAislePlaceholder::ShowPose() {
    if (animator) {
        animator->Play(SwingingIsleType == SwingingAisleType::SwingAbove ? SWING_ABOVE_POSE
                                                                         : SWING_BELOW_POSE);
        animator->Update(0.0f);
    }
    // Recorded even without an animator, or Update would call back here every frame after a
    // change.
    previousSwingingIsleType = SwingingIsleType;
}

}  // namespace Assets::Scripts::SwingingAisles
