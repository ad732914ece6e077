#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x and y are its lower-left corner, y grows upwards.
// Used for camera viewports (normalised 0..1) and for screen and UI rectangles.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges are inside, upper and right edges are not, so that
    // two rectangles that share an edge never both contain a point.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

}  // namespace engine
