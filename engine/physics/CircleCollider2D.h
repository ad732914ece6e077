#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset point; the radius grows with the larger of the
// object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

protected:
    void BuildWorldShape(WorldShape2D& shape) const override;
    float LocalExtent() const override { return radius_; }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
