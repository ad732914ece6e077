#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not) with points in the object's local space,
// shifted by the offset. Fewer than three points make a collider that meets nothing.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    // A diamond of the given width and height centred on the offset: one grid cell by default.
    void SetDiamond(float width = 1.0f, float height = 0.5f);

protected:
    void BuildWorldShape(WorldShape2D& shape) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
