#pragma once

namespace engine {
class GameObject;
}

namespace Assets::Scripts::Camera_ {

// Whatever the level camera follows: the shopper, looked up when the camera
// needs it, since the shopper is made only when the level wakes. Lets the
// camera rig sit below the level's own components.
class FollowTarget {
public:
    virtual engine::GameObject* FollowedObject() const = 0;

protected:
    ~FollowTarget() = default;
};

}  // namespace Assets::Scripts::Camera_
