/*
 * Builds an animator in code from a list of state names, taking a state's clip from the given
 * controller where it has one.
 */
#include "scenes/level/StateAnimator.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace scenes {

engine::Animator& StateAnimator(engine::GameObject& object, const std::vector<std::string>& states,
                                const engine::AnimatorController* pictures,
                                const std::string& entry) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string& state : states) {
        const engine::AnimationClip* drawn =
            pictures != nullptr ? pictures->FindState(state) : nullptr;
        engine::AnimationClip clip = drawn != nullptr ? *drawn : engine::AnimationClip{};
        // A state without pictures still needs a clip with its name, so that it can be played by
        // name and run its behaviours. It does not loop.
        if (drawn == nullptr) {
            clip.name = state;
            clip.loop = false;
        }
        controller->AddState(clip);
    }
    controller->SetDefaultState(entry);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

}  // namespace scenes
