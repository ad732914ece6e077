#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation (degrees about the view axis) and scale of an object,
// relative to its parent. World values are composed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& GetGameObject() const { return owner_; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    Vector3 LossyScale() const;

    // Maps a point from this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    GameObject& owner_;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
