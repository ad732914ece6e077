#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// A collider's shape in world space at one moment: a circle or a simple
// polygon (convex or not), with its bounding box. Plain geometry, no scene.
struct WorldShape2D {
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Circle;
    Vector2 center;               // circle
    float radius = 0.0f;          // circle
    std::vector<Vector2> points;  // polygon, in order, closed implicitly
    Vector2 min;                  // bounding box
    Vector2 max;
    bool convex = false;  // polygons: lets overlap tests take the quick way

    void UpdateBounds();
    static bool IsConvexOutline(const std::vector<Vector2>& points);
    // Inclusive: a point on the outline (within 1e-5) is inside.
    bool ContainsPoint(Vector2 point) const;
    // Strict: shapes that only touch do not overlap.
    bool Overlaps(const WorldShape2D& other) const;
    // The first point along a->b inside the shape, as a fraction 0..1 of the
    // way; negative when the segment misses.
    float SegmentEntry(Vector2 a, Vector2 b) const;
};

}  // namespace engine
