#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of the given size centred on the offset point (rotates with the object).
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

protected:
    void BuildWorldShape(WorldShape2D& shape) const override;
    float LocalExtent() const override { return (size_ * 0.5f).Magnitude(); }

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
