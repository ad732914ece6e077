/*
 * Composes and undoes a transform's local scale, rotation and position, climbing the owner's
 * parent chain by recursion. Nothing is cached, so a world value is computed afresh and costs one
 * step per ancestor. Points going out are scaled, rotated, then moved; points coming in take those
 * steps in reverse.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Turns x and y counter-clockwise for positive degrees and leaves z alone: (1, 0) by 90 gives
// about (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vector3 inParent = Rotate(scaled, localRotation_) + localPosition_;
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    // The ancestors are undone first, because the local values below are expressed in the parent's
    // space.
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    // An axis scaled to zero has no inverse; it maps to 0 instead of infinity or NaN.
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : 0.0f; };
    return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y),
            divide(unrotated.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return localRotation_ + (parent != nullptr ? parent->Rotation() : 0.0f);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localScale_;
    }
    // Multiplied axis by axis without regard to rotation, so only approximate for a turned child
    // of an unevenly scaled parent.
    const Vector3 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

}  // namespace engine
