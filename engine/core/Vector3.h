/*
 * A triple of floats with value arithmetic, which takes a Vector2 implicitly and hands one back
 * through XY, so flat and spatial code can mix.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f)
        : x(xValue), y(yValue), z(zValue) {}
    // z keeps its default of 0, so promoting a pair and calling XY returns the same pair.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: mirrors the 2D-to-3D promotion

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 delta = target - current;
        const float distance = delta.Magnitude();
        // Returning target itself avoids overshoot and rounding drift; the zero test also prevents
        // 0 / 0 below when maxDistance is negative.
        if (distance <= maxDistance || distance == 0.0f) {
            return target;
        }
        // From (0, 0, 0) towards (10, 0, 0) with maxDistance 3 this gives (3, 0, 0).
        return current + delta / distance * maxDistance;
    }
    // t is not clamped: 1.5 goes half the distance past b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

}  // namespace engine
