#include "scenes/level/StateAnimator.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace scenes {

engine::Animator& StateAnimator(engine::GameObject& object,
                                const std::vector<std::string>& states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string& state : states) {
        engine::AnimationClip clip;
        clip.name = state;
        clip.loop = false;
        controller->AddState(clip);
    }
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

}  // namespace scenes
