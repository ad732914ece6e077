/*
 * Stores a polygon's local points along with their convexity and reach, both worked out once in
 * SetPoints, and transforms the points when a world shape is wanted.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    convex_ = WorldShape2D::IsConvexOutline(points_);
    // The farthest point's distance from the local origin, offset not included: the default
    // diamond gives 0.5.
    extent_ = 0.0f;
    for (const Vector2 p : points_) {
        extent_ = std::max(extent_, p.Magnitude());
    }
}

void PolygonCollider2D::SetDiamond(float width, float height) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    SetPoints({{0.0f, -y}, {x, 0.0f}, {0.0f, y}, {-x, 0.0f}});
}

void PolygonCollider2D::BuildWorldShape(WorldShape2D& shape) const {
    shape.kind = WorldShape2D::Kind::Polygon;
    shape.convex = convex_;
    shape.points.resize(points_.size());
    const Vector2 o = Offset();
    for (size_t i = 0; i < points_.size(); ++i) {
        shape.points[i] = ToWorld(points_[i] + o);
    }
}

}  // namespace engine
