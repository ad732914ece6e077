/*
 * Converts source pixels to world units, returning a default size instead of dividing when
 * pixelsPerUnit is not positive.
 */
#include "engine/render/Sprite.h"

namespace engine {

Vector2 Sprite::WorldSize() const {
    if (pixelsPerUnit <= 0.0f) {
        return {};
    }
    return {width / pixelsPerUnit, height / pixelsPerUnit};
}

Vector2 Sprite::WorldOffsetOfBottomLeft() const {
    const Vector2 size = WorldSize();
    return {-pivot.x * size.x, -pivot.y * size.y};
}

}  // namespace engine
