#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace Assets::Scripts::NPC {

// On the standing states of an NPC: once the animator's "DestroyAnimator"
// flag is set, the animator removes itself and the last frame stays shown.
class DestroyAnimator : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace Assets::Scripts::NPC
