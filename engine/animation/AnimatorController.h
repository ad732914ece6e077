#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A condition of a transition: the bool parameter must hold this value.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// Leaves `from` ("" = from any state) for `to` when every condition holds
// and, with exitAtEnd, once the state has played to its end (normalised time
// >= 1; for a looping state, the end of its first pass). Transitions are
// instant: no blending.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool exitAtEnd = false;
};

// The states (one clip each), transitions and entry state shared by every
// Animator that uses it. Immutable once built; share it as
// std::shared_ptr<const AnimatorController>.
class AnimatorController {
public:
    AnimatorController() = default;

    // Adds a state named after the clip; a second clip of the same name replaces it.
    void AddState(AnimationClip clip);
    void AddTransition(AnimatorTransition transition);
    // The state an animator enters by itself. None by default: one table
    // often serves objects that each play their own states, and until one is
    // played the object shows the sprite it was given.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    const AnimationClip* FindState(const std::string& name) const;
    bool HasState(const std::string& name) const { return FindState(name) != nullptr; }
    const std::vector<AnimationClip>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    // The entry state, or empty.
    const std::string& DefaultState() const { return defaultState_; }

private:
    std::vector<AnimationClip> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
