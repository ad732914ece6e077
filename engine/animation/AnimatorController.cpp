/*
 * Keeps clips and transitions in plain lists in the order they were added; animators look clips up
 * by name and hold pointers into the list.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

void AnimatorController::AddState(AnimationClip clip) {
    const auto same = std::find_if(states_.begin(), states_.end(), [&](const AnimationClip& state) {
        return state.name == clip.name;
    });
    if (same != states_.end()) {
        *same = std::move(clip);
    } else {
        // Growing the list can move the clips, so a pointer from FindState must not be kept across
        // this.
        states_.push_back(std::move(clip));
    }
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

const AnimationClip* AnimatorController::FindState(const std::string& name) const {
    const auto found = std::find_if(states_.begin(), states_.end(),
                                    [&](const AnimationClip& state) { return state.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

}  // namespace engine
