#pragma once

#include <string>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace engine

namespace scenes {

// An animator of named states on real time, so interface pieces can follow
// the states their components play. A state that `pictures` (a sprite table's
// animations) has shows its frames on the object's image or sprite; the others
// show nothing and leave the work to their behaviours (ShowOnState). With an
// `entry` state the animator plays it by itself from the start.
engine::Animator& StateAnimator(engine::GameObject& object, const std::vector<std::string>& states,
                                const engine::AnimatorController* pictures = nullptr,
                                const std::string& entry = "");

}  // namespace scenes
