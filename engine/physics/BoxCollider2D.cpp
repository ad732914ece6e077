/*
 * Builds the rectangle as four world points in order around its edge. Each corner is transformed
 * on its own, so rotation and unequal scale carry over.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildWorldShape(WorldShape2D& shape) const {
    shape.kind = WorldShape2D::Kind::Polygon;
    shape.convex = true;
    const Vector2 half = size_ * 0.5f;
    const Vector2 o = Offset();
    shape.points.resize(4);
    shape.points[0] = ToWorld({o.x - half.x, o.y - half.y});
    shape.points[1] = ToWorld({o.x + half.x, o.y - half.y});
    shape.points[2] = ToWorld({o.x + half.x, o.y + half.y});
    shape.points[3] = ToWorld({o.x - half.x, o.y + half.y});
}

}  // namespace engine
