#pragma once

#include <functional>

namespace engine {

class GameObject;
class Scene;

// A template: a builder that makes a fresh object tree under a parent. Copying
// a template calls its builder, so templates are never shared mutably.
class Prefab {
public:
    using Builder = std::function<GameObject&(Scene&, GameObject* parent)>;

    Prefab() = default;
    explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    GameObject& Build(Scene& scene, GameObject* parent) const { return builder_(scene, parent); }

private:
    Builder builder_;
};

}  // namespace engine
