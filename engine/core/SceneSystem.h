#pragma once

namespace engine {

class Scene;

// A per-scene service of the platform (trigger physics, animators, render
// lists) with hooks into its phases of the frame.
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    virtual void OnPhysics() {}
    virtual void OnAnimate() {}

    Scene& GetScene() const { return scene_; }

private:
    Scene& scene_;
};

}  // namespace engine
