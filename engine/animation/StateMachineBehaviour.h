#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Code attached to one state of one Animator (Animator::AddStateBehaviour).
// Enter runs when the state is entered (Play or a transition), Update on every
// evaluation while it is the current state (including the first), Exit when
// another state replaces it. A behaviour may call back into the animator
// (Play, SetBool) or destroy it; the animator stops evaluating the old state then.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
