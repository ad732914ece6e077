/*
 * Builds a world circle, clearing the points because the shape passed in is reused.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::BuildWorldShape(WorldShape2D& shape) const {
    shape.kind = WorldShape2D::Kind::Circle;
    shape.points.clear();
    shape.center = ToWorld(Offset());
    shape.radius = radius_ * WorldScale();
}

}  // namespace engine
