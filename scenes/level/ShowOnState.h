#pragma once

#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes {

// Shows or hides interface objects when an animator state is entered: how the
// level's bars and phone bubble follow the states their components play.
class ShowOnState : public engine::StateMachineBehaviour {
public:
    ShowOnState(std::vector<engine::Ref<engine::GameObject>> objects, bool show)
        : objects_(std::move(objects)), show_(show) {}

    void OnStateEnter(engine::Animator& /*animator*/,
                      const engine::AnimatorStateInfo& /*state*/) override {
        for (const auto& object : objects_) {
            if (object) {
                object->SetActive(show_);
            }
        }
    }

private:
    std::vector<engine::Ref<engine::GameObject>> objects_;
    bool show_;
};

}  // namespace scenes
