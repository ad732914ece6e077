#pragma once

#include "engine/grid/Vector3Int.h"

namespace engine {

// An axis-aligned box of cells: min is included, min + size is excluded.
struct BoundsInt {
    Vector3Int min;
    Vector3Int size;

    constexpr Vector3Int Max() const { return min + size; }
    constexpr bool Empty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }
    constexpr bool Contains(Vector3Int cell) const {
        const Vector3Int max = Max();
        return cell.x >= min.x && cell.y >= min.y && cell.z >= min.z && cell.x < max.x &&
               cell.y < max.y && cell.z < max.z;
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
