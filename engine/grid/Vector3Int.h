#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// A cell address on a grid. z is kept for layered grids; the isometric grid
// of a level uses z = 0 throughout.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t xValue, int32_t yValue, int32_t zValue = 0)
        : x(xValue), y(yValue), z(zValue) {}

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    // Row-major order (z, then y, then x): the order in which tilemaps iterate.
    constexpr bool operator<(const Vector3Int& o) const {
        if (z != o.z) {
            return z < o.z;
        }
        if (y != o.y) {
            return y < o.y;
        }
        return x < o.x;
    }
};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(const engine::Vector3Int& v) const noexcept {
        const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) ^
                                static_cast<uint32_t>(v.y) ^
                                (static_cast<uint64_t>(static_cast<uint32_t>(v.z)) << 16);
        return std::hash<uint64_t>{}(packed);
    }
};
