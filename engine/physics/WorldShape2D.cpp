/*
 * Geometry on world-space circles and polygons: bounds, point containment, strict overlap and the
 * entry point of a segment. Overlaps goes from cheap to costly, with boxes first, then circle
 * tests, separating axes for two convex polygons, and edge crossings plus containment for the
 * others. UpdateBounds must have run after the last change of the shape, because Overlaps and the
 * polygon branch of ContainsPoint reject by min and max. Containment is widened by the tolerance
 * and overlap narrowed by it, so an outline counts for probes but not for triggers.
 */
#include "engine/physics/WorldShape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kEdgeTolerance = 1e-5f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Projects p onto the line and clamps to the ends. For p (3, 1) and the segment (0, 0) to (2, 0),
// t is 6 / 4 = 1.5, clamped to 1, so the distance is taken from (2, 0). A segment of no length is
// treated as the point a.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    float t = lengthSquared > 0.0f ? Dot(p - a, ab) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

// Even-odd rule; works for concave simple polygons.
bool InsidePolygon(const std::vector<Vector2>& points, Vector2 p) {
    bool inside = false;
    const size_t count = points.size();
    // j trails i and starts at the last point, which brings in the closing edge. With no points
    // count - 1 wraps around, but the body never runs.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        // Counting a vertex at exactly p.y as below keeps a shared corner from being counted twice
        // when the outline passes through it. It also rules out horizontal edges, so the division
        // below never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Gives the largest float when there are no points.
float DistanceToOutline(const std::vector<Vector2>& points, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        best = std::min(best, DistanceToSegment(p, points[j], points[i]));
    }
    return best;
}

// Proper crossing of two segments (not merely touching at an end or along a line).
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // d1 and d2 tell on which side of a-b the points c and d lie; d3 and d4 do the same for a and
    // b against c-d. The segments cross when both pairs have opposite signs. The tolerance is
    // compared with cross products here, not with distances.
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    return ((d1 > kEdgeTolerance && d2 < -kEdgeTolerance) ||
            (d1 < -kEdgeTolerance && d2 > kEdgeTolerance)) &&
           ((d3 > kEdgeTolerance && d4 < -kEdgeTolerance) ||
            (d3 < -kEdgeTolerance && d4 > kEdgeTolerance));
}

// Strictly inside: inside and not on the outline.
bool StrictlyInside(const std::vector<Vector2>& points, Vector2 p) {
    return InsidePolygon(points, p) && DistanceToOutline(points, p) > kEdgeTolerance;
}

}  // namespace

// Convex when every corner turns the same way. The outline must not cross itself: a five-pointed
// star drawn in one stroke also turns one way throughout and would pass.
bool WorldShape2D::IsConvexOutline(const std::vector<Vector2>& points) {
    if (points.size() < 3) {
        return false;
    }
    int sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 c = points[(i + 2) % points.size()];
        const float turn = Cross(b - a, c - b);
        // A straight or repeated corner has no turn and says nothing either way.
        if (std::fabs(turn) < 1e-9f) {
            continue;
        }
        const int here = turn > 0.0f ? 1 : -1;
        if (sign != 0 && here != sign) {
            return false;
        }
        sign = here;
    }
    // Still 0 when all points lie on one line, which is not a usable convex shape.
    return sign != 0;
}

namespace {

// True when some edge normal of `from` separates the two (touching counts as separated).
bool HasSeparatingAxis(const std::vector<Vector2>& from, const std::vector<Vector2>& a,
                       const std::vector<Vector2>& b) {
    for (size_t i = 0, j = from.size() - 1; i < from.size(); j = i++) {
        const Vector2 edge = from[i] - from[j];
        const Vector2 axis{-edge.y, edge.x};
        const float length = axis.Magnitude();
        // Repeated points make an edge without a direction.
        if (length <= 0.0f) {
            continue;
        }
        float minA = std::numeric_limits<float>::max();
        float maxA = std::numeric_limits<float>::lowest();
        float minB = minA;
        float maxB = maxA;
        for (const Vector2 p : a) {
            // Dividing by the length turns the projection into a distance, so the tolerance below
            // means the same for long and short edges.
            const float d = Dot(p, axis) / length;
            minA = std::min(minA, d);
            maxA = std::max(maxA, d);
        }
        for (const Vector2 p : b) {
            const float d = Dot(p, axis) / length;
            minB = std::min(minB, d);
            maxB = std::max(maxB, d);
        }
        // Intervals [0, 1] and [1, 2] count as separated.
        if (maxA <= minB + kEdgeTolerance || maxB <= minA + kEdgeTolerance) {
            return true;
        }
    }
    return false;
}

// Works for concave shapes, at the cost of testing every edge of one against every edge of the
// other.
bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            if (SegmentsCross(a[j], a[i], b[l], b[k])) {
                return true;
            }
        }
    }
    // No crossing outlines: overlapping only if one holds the other. Test a
    // vertex, then the middle of an edge (vertices may sit on the other's outline).
    const auto holds = [](const std::vector<Vector2>& outer, const std::vector<Vector2>& inner) {
        for (const Vector2 p : inner) {
            if (StrictlyInside(outer, p)) {
                return true;
            }
        }
        Vector2 sum;
        for (size_t i = 0, j = inner.size() - 1; i < inner.size(); j = i++) {
            if (StrictlyInside(outer, (inner[i] + inner[j]) * 0.5f)) {
                return true;
            }
            sum += inner[i];
        }
        // Coincident outlines: a point inside the inner shape decides.
        const Vector2 middle = sum / static_cast<float>(inner.size());
        // In a concave shape the mean of the vertices can fall outside, as in the gap of a U, so
        // it must lie in the inner shape before it can prove anything about the outer.
        return StrictlyInside(inner, middle) && StrictlyInside(outer, middle);
    };
    return holds(a, b) || holds(b, a);
}

// A centre inside the polygon settles it, even when the circle is too small to reach the outline.
// Otherwise the outline must come nearer than the radius.
bool CirclePolygonOverlap(Vector2 center, float radius, const std::vector<Vector2>& points) {
    if (InsidePolygon(points, center)) {
        return true;
    }
    return DistanceToOutline(points, center) < radius - kEdgeTolerance;
}

// Solves |f + t * d| = radius for t. With centre (5, 0), radius 1 and a segment from (0, 0) to
// (10, 0), c is 24, the discriminant 400 and t = (100 - 20) / 200 = 0.4.
float SegmentEntryCircle(Vector2 center, float radius, Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const Vector2 f = a - center;
    const float c = Dot(f, f) - radius * radius;
    if (c <= 0.0f) {
        return 0.0f;
    }
    const float qa = Dot(d, d);
    if (qa <= 0.0f) {
        return -1.0f;
    }
    const float qb = 2.0f * Dot(f, d);
    const float discriminant = qb * qb - 4.0f * qa * c;
    if (discriminant < 0.0f) {
        return -1.0f;
    }
    // The smaller root is the entry. The start is outside here, so a negative root means the
    // circle lies behind it.
    const float t = (-qb - std::sqrt(discriminant)) / (2.0f * qa);
    return t >= 0.0f && t <= 1.0f ? t : -1.0f;
}

float SegmentEntryPolygon(const std::vector<Vector2>& points, Vector2 a, Vector2 b) {
    if (InsidePolygon(points, a) || DistanceToOutline(points, a) <= kEdgeTolerance) {
        return 0.0f;
    }
    const Vector2 r = b - a;
    float best = -1.0f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 p = points[j];
        const Vector2 s = points[i] - p;
        // Solves a + r * t = p + s * u; t runs along the segment and u along the edge. A value
        // near zero means they are parallel and have no single meeting point.
        const float denominator = Cross(r, s);
        if (std::fabs(denominator) < 1e-12f) {
            continue;
        }
        const float t = Cross(p - a, s) / denominator;
        const float u = Cross(p - a, r) / denominator;
        if (t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f && (best < 0.0f || t < best)) {
            best = t;
        }
    }
    return best;
}

}  // namespace

void WorldShape2D::UpdateBounds() {
    if (kind == Kind::Circle) {
        min = {center.x - radius, center.y - radius};
        max = {center.x + radius, center.y + radius};
        return;
    }
    // The box collapses to the origin, but the queries also refuse polygons of fewer than three
    // points.
    if (points.empty()) {
        min = max = {};
        return;
    }
    min = max = points.front();
    for (const Vector2 p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

bool WorldShape2D::ContainsPoint(Vector2 point) const {
    if (kind == Kind::Circle) {
        // A circle without a radius contains nothing, not even its centre.
        return radius > 0.0f && Vector2::Distance(point, center) <= radius + kEdgeTolerance;
    }
    if (points.size() < 3) {
        return false;
    }
    // Widened like the outline test below; otherwise a point just off an outermost edge would be
    // refused here and never reach it.
    if (point.x < min.x - kEdgeTolerance || point.x > max.x + kEdgeTolerance ||
        point.y < min.y - kEdgeTolerance || point.y > max.y + kEdgeTolerance) {
        return false;
    }
    return InsidePolygon(points, point) || DistanceToOutline(points, point) <= kEdgeTolerance;
}

bool WorldShape2D::Overlaps(const WorldShape2D& other) const {
    if (min.x >= other.max.x || other.min.x >= max.x || min.y >= other.max.y ||
        other.min.y >= max.y) {
        return false;
    }
    const bool circle = kind == Kind::Circle;
    const bool otherCircle = other.kind == Kind::Circle;
    if ((!circle && points.size() < 3) || (!otherCircle && other.points.size() < 3)) {
        return false;
    }
    if (circle && otherCircle) {
        return Vector2::Distance(center, other.center) < radius + other.radius - kEdgeTolerance;
    }
    if (circle) {
        return radius > 0.0f && CirclePolygonOverlap(center, radius, other.points);
    }
    if (otherCircle) {
        return other.radius > 0.0f && CirclePolygonOverlap(other.center, other.radius, points);
    }
    // The normals of both outlines must be tried, since the separating direction may belong to
    // either one.
    if (convex && other.convex) {
        return !HasSeparatingAxis(points, points, other.points) &&
               !HasSeparatingAxis(other.points, points, other.points);
    }
    return PolygonsOverlap(points, other.points);
}

float WorldShape2D::SegmentEntry(Vector2 a, Vector2 b) const {
    if (kind == Kind::Circle) {
        if (radius <= 0.0f) {
            return -1.0f;
        }
        // Grown to match ContainsPoint, so a segment that starts on the outline hits at 0.
        return SegmentEntryCircle(center, radius + kEdgeTolerance, a, b);
    }
    if (points.size() < 3) {
        return -1.0f;
    }
    return SegmentEntryPolygon(points, a, b);
}

}  // namespace engine
