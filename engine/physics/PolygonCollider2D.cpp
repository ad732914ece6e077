#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::SetDiamond(float width, float height) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    points_ = {{0.0f, -y}, {x, 0.0f}, {0.0f, y}, {-x, 0.0f}};
}

void PolygonCollider2D::BuildWorldShape(WorldShape2D& shape) const {
    shape.kind = WorldShape2D::Kind::Polygon;
    shape.points.resize(points_.size());
    const Vector2 o = Offset();
    for (size_t i = 0; i < points_.size(); ++i) {
        shape.points[i] = ToWorld(points_[i] + o);
    }
}

}  // namespace engine
