#pragma once

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace scenes {

// An animator whose states show no pictures, on real time: the behaviours of
// its states (ShowOnState) do the work, so interface pieces can follow the
// states their components play.
engine::Animator& StateAnimator(engine::GameObject& object, const std::vector<std::string>& states);

}  // namespace scenes
