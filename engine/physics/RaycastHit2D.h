#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// What a line cast found: empty (false) when it found nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float fraction = 0.0f;  // 0..1 along the line

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
