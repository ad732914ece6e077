#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/grid/BoundsInt.h"
#include "engine/grid/IsometricGrid.h"
#include "engine/grid/TileBase.h"
#include "engine/grid/Vector3Int.h"

namespace engine {

// Tiles placed in the cells of an isometric grid. The grid's origin is the
// world position of this component's object (its rotation and scale are not
// applied: levels never rotate or scale their tilemaps). Several tilemaps of
// one level share a grid by sitting at the same position.
//
// Tiles are held by shared pointer, so a tilemap keeps the assets it shows
// alive; they are compared by identity.
class Tilemap : public Component {
public:
    using TilePtr = std::shared_ptr<const TileBase>;

    const IsometricGrid& Grid() const { return grid_; }
    void SetGrid(const IsometricGrid& grid) { grid_ = grid; }

    // World position to the cell whose diamond holds it (see IsometricGrid).
    Vector3Int WorldToCell(Vector3 world) const;
    // The cell's corner (lower vertex) in world space.
    Vector3 CellToWorld(Vector3Int cell) const;
    // The cell's anchor point in world space: with the default anchor the
    // corner, so that this point + (0, cellHeight / 2) is the diamond's middle.
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    // The tile in the cell, or null.
    const TileBase* GetTile(Vector3Int cell) const;
    TilePtr GetTileShared(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
    // A null tile clears the cell.
    void SetTile(Vector3Int cell, TilePtr tile);
    void ClearAllTiles();

    // Replaces every occurrence of one tile by another (null clears those
    // cells). Returns how many cells changed; a tile that does not occur
    // changes nothing.
    int SwapTile(const TileBase* oldTile, const TilePtr& newTile);

    // The smallest box holding every used cell; empty (size 0) without tiles.
    BoundsInt CellBounds() const;
    size_t TileCount() const { return tiles_.size(); }
    bool ContainsTile(const TileBase* tile) const;
    int CountTile(const TileBase* tile) const;
    // Every used cell in row-major order (z, y, x).
    void ForEachTile(const std::function<void(Vector3Int, const TileBase&)>& visit) const;
    const std::map<Vector3Int, TilePtr>& Tiles() const { return tiles_; }

    // Raised by every change, so a renderer can cache what it built.
    uint64_t Version() const { return version_; }

private:
    IsometricGrid grid_;
    std::map<Vector3Int, TilePtr> tiles_;
    uint64_t version_ = 0;
};

}  // namespace engine
