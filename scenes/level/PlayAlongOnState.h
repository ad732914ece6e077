#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace scenes {

// Plays the state just entered on another animator too, so that two pictures
// (the top and the bottom cinematic bar) move as one.
class PlayAlongOnState : public engine::StateMachineBehaviour {
public:
    explicit PlayAlongOnState(engine::Ref<engine::Animator> other) : other_(std::move(other)) {}

    void OnStateEnter(engine::Animator& /*animator*/,
                      const engine::AnimatorStateInfo& state) override {
        if (other_) {
            other_->Play(state.name, 0.0f);
        }
    }

private:
    engine::Ref<engine::Animator> other_;
};

}  // namespace scenes
