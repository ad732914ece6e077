#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/grid/Vector3Int.h"

namespace engine {

// The four diagonals of the grid, as seen on screen.
enum class GridDiagonal : int32_t { NE = 0, SE = 1, SW = 2, NW = 3 };

// Geometry of an isometric grid of diamond cells, relative to an origin.
//
// With the default cell size (1 wide, 0.5 high) the cell (x, y) is the
// diamond whose lower vertex ("the cell's corner") lies at
//     corner(x, y) = origin + ((x - y) * 0.5, (x + y) * 0.25)
// and whose middle is corner + (0, 0.25). Moving +1 in x goes up-right on the
// screen (NE), +1 in y goes up-left (NW).
//
//                 top = corner + (0, 0.5)
//             left  <>  right          middle = corner + (0, 0.25)
//                 corner (lower vertex)
//
// The cell anchor (a fraction of the cell, from its corner along the screen
// axes) picks the point GetCellCenterWorld reports. It defaults to (0, 0), the
// corner, which is also where a tile's image is pinned (bottom-centre of the
// image on the lower vertex, as the map editor draws isometric tiles). So the
// game's standing point, "the cell centre raised by half a cell height", is
// exactly the middle of the diamond, and that point plus a diagonal step
// vector (+-0.5, +-0.25) is exactly the middle of the diagonal neighbour: far
// from every cell edge, so rounding can never pick the wrong cell.
class IsometricGrid {
public:
    IsometricGrid() = default;
    IsometricGrid(Vector2 cellSize, Vector2 cellAnchor)
        : cellSize_(cellSize), anchor_(cellAnchor) {}

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 CellAnchor() const { return anchor_; }
    void SetCellAnchor(Vector2 anchor) { anchor_ = anchor; }

    // The cell whose diamond holds the point (z is ignored; cell z is 0).
    // Points on an edge belong to the cell above/right of it.
    Vector3Int LocalToCell(Vector3 local) const;
    // The cell's corner (lower vertex), z = 0.
    Vector3 CellToLocal(Vector3Int cell) const;
    // The corner moved by the anchor: anchor (0.5, 0.5) is the diamond's middle.
    Vector3 CellToLocalAnchored(Vector3Int cell) const;
    // The middle of the diamond, whatever the anchor.
    Vector3 CellMiddleLocal(Vector3Int cell) const;

    // The offset from a cell's middle to its diagonal neighbour's middle:
    // (+-width/2, +-height/2), i.e. (+-0.5, +-0.25) by default.
    Vector2 StepVector(GridDiagonal diagonal) const;
    static Vector3Int NeighbourCell(Vector3Int cell, GridDiagonal diagonal);

private:
    Vector2 cellSize_{1.0f, 0.5f};
    Vector2 anchor_{0.0f, 0.0f};
};

}  // namespace engine
