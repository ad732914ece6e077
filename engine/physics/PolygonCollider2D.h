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
    void SetPoints(std::vector<Vector2> points);
    // A diamond of the given width and height centred on the offset: one grid cell by default.
    void SetDiamond(float width = 1.0f, float height = 0.5f);

protected:
    void BuildWorldShape(WorldShape2D& shape) const override;
    float LocalExtent() const override { return extent_; }

private:
    std::vector<Vector2> points_;
    bool convex_ = false;
    float extent_ = 0.0f;
};

}  // namespace engine
