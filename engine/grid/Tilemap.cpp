/*
 * Stores tiles sparsely, one map entry per used cell, and places them in the world by adding the
 * transform's position to the grid's local geometry. A stored pointer is never null, as SetTile
 * and SwapTile erase instead; iteration relies on that. Edits raise the version so that cached
 * results can be recognised as stale.
 */
#include "engine/grid/Tilemap.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    return grid_.LocalToCell(world - GetTransform().Position());
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return GetTransform().Position() + grid_.CellToLocal(cell);
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    Vector3 world = GetTransform().Position() + grid_.CellToLocalAnchored(cell);
    // Flattened to z = 0 whatever the z of the object, unlike CellToWorld.
    world.z = 0.0f;
    return world;
}

const TileBase* Tilemap::GetTile(Vector3Int cell) const {
    const auto found = tiles_.find(cell);
    return found == tiles_.end() ? nullptr : found->second.get();
}

Tilemap::TilePtr Tilemap::GetTileShared(Vector3Int cell) const {
    const auto found = tiles_.find(cell);
    return found == tiles_.end() ? nullptr : found->second;
}

void Tilemap::SetTile(Vector3Int cell, TilePtr tile) {
    if (tile) {
        tiles_[cell] = std::move(tile);
    } else {
        tiles_.erase(cell);
    }
    // Raised even if the cell already held this tile or was already empty.
    ++version_;
}

void Tilemap::ClearAllTiles() {
    tiles_.clear();
    ++version_;
}

int Tilemap::SwapTile(const TileBase* oldTile, const TilePtr& newTile) {
    // Null never matches a stored tile, and swapping a tile for itself would raise the version for
    // nothing.
    if (oldTile == nullptr || oldTile == newTile.get()) {
        return 0;
    }
    int changed = 0;
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (it->second.get() != oldTile) {
            ++it;
            continue;
        }
        ++changed;
        if (newTile) {
            it->second = newTile;
            ++it;
        } else {
            // erase returns the next entry; advancing the erased iterator would be invalid.
            it = tiles_.erase(it);
        }
    }
    if (changed > 0) {
        ++version_;
    }
    return changed;
}

BoundsInt Tilemap::CellBounds() const {
    if (tiles_.empty()) {
        return {};
    }
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    Vector3Int low{kMax, kMax, kMax};
    Vector3Int high{kMin, kMin, kMin};
    for (const auto& [cell, tile] : tiles_) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y), std::min(low.z, cell.z)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y), std::max(high.z, cell.z)};
    }
    // The size counts both end cells: x from -1 to 2 gives 4.
    return {low, Vector3Int{high.x - low.x + 1, high.y - low.y + 1, high.z - low.z + 1}};
}

bool Tilemap::ContainsTile(const TileBase* tile) const {
    return CountTile(tile) > 0;
}

int Tilemap::CountTile(const TileBase* tile) const {
    return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [tile](const auto& entry) {
        return entry.second.get() == tile;
    }));
}

// visit must not clear the cell it is given, as that would invalidate the loop's iterator.
void Tilemap::ForEachTile(const std::function<void(Vector3Int, const TileBase&)>& visit) const {
    for (const auto& [cell, tile] : tiles_) {
        visit(cell, *tile);
    }
}

}  // namespace engine
