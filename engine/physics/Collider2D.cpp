/*
 * Enters colliders into the scene's physics while they are enabled and derives their world shape
 * on demand from the transform, with the outline supplied by the subclass's BuildWorldShape.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::SetLayer(int32_t layer) {
    layer_ = std::clamp(layer, 0, 31);
}

const std::string& Collider2D::Tag() const {
    return GetGameObject().Tag();
}

bool Collider2D::CompareTag(const std::string& tag) const {
    return GetGameObject().CompareTag(tag);
}

const WorldShape2D& Collider2D::WorldShape() const {
    // Rebuilt on each call into one member, so a reference returned earlier changes with it; the
    // bounds need the finished shape.
    BuildWorldShape(shape_);
    shape_.UpdateBounds();
    return shape_;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    // A cheap distance test before the shape is built: a circle of radius 0.5 at scale 2 has a
    // reach of just over 1.
    const float reach = LocalExtent() * WorldScale() + 1e-4f;
    const Vector2 center = ToWorld(offset_);
    const Vector2 d = worldPoint - center;
    if (d.x * d.x + d.y * d.y > reach * reach) {
        return false;
    }
    return WorldShape().ContainsPoint(worldPoint);
}

void Collider2D::OnEnable() {
    GetScene().System<Physics2D>().Register(*this);
}

void Collider2D::OnDisable() {
    GetScene().System<Physics2D>().Unregister(*this);
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
    return GetTransform().TransformPoint(Vector3(local.x, local.y, 0.0f)).XY();
}

float Collider2D::WorldScale() const {
    const Vector3 scale = GetTransform().LossyScale();
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace engine
