/*
 * The flag is polled on each update of a state, so setting it removes the animator at the next
 * update, not at once.
 */
#include "actors/NPC/DestroyAnimator.h"

#include "actors/NPC/NPC.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"

namespace Assets::Scripts::NPC {

void DestroyAnimator::OnStateUpdate(engine::Animator& animator,
                                    const engine::AnimatorStateInfo& /*state*/) {
    if (animator.GetBool(NPC::DESTROY_ANIMATOR_PARAMETER)) {
        animator.GetScene().Destroy(animator);
    }
}

}  // namespace Assets::Scripts::NPC
