#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Animator;

// Evaluates the scene's enabled animators once per frame in the animate phase
// (after LateUpdate), in the order they became enabled, each on its own
// update mode's frame time.
class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene) : SceneSystem(scene) {}

    void OnAnimate() override;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    const std::vector<Animator*>& Animators() const { return animators_; }

private:
    std::vector<Animator*> animators_;
    std::vector<Animator*> snapshot_;
};

}  // namespace engine
