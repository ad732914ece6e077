/*
 * Converts between cell indices and flat positions in a diamond grid. Both directions count in
 * half cells: x - y gives half widths and x + y half heights, so LocalToCell solves the two
 * equations that CellToLocal applies. Neither axis of the cell size may be zero, since LocalToCell
 * divides by both.
 */
#include "engine/grid/IsometricGrid.h"

#include <cmath>

namespace engine {

Vector3Int IsometricGrid::LocalToCell(Vector3 local) const {
    // Undo the diamond projection: a and b count half cells along the screen axes.
    const double a = static_cast<double>(local.x) / (cellSize_.x * 0.5);
    const double b = static_cast<double>(local.y) / (cellSize_.y * 0.5);
    // With the default size, (0.5, 0.25) gives a = 1 and b = 1, hence cell (1, 0).
    const double cellX = (b + a) * 0.5;
    const double cellY = (b - a) * 0.5;
    // floor rather than a plain cast, which would turn -0.5 into 0 and pick the wrong cell.
    return {static_cast<int32_t>(std::floor(cellX)), static_cast<int32_t>(std::floor(cellY)), 0};
}

Vector3 IsometricGrid::CellToLocal(Vector3Int cell) const {
    const float x = static_cast<float>(cell.x - cell.y) * cellSize_.x * 0.5f;
    const float y = static_cast<float>(cell.x + cell.y) * cellSize_.y * 0.5f;
    return {x, y, 0.0f};
}

Vector3 IsometricGrid::CellToLocalAnchored(Vector3Int cell) const {
    // The anchor runs along the cell's own axes, like a fractional cell index.
    const Vector3 corner = CellToLocal(cell);
    const float dx = (anchor_.x - anchor_.y) * cellSize_.x * 0.5f;
    const float dy = (anchor_.x + anchor_.y) * cellSize_.y * 0.5f;
    return {corner.x + dx, corner.y + dy, 0.0f};
}

Vector3 IsometricGrid::CellMiddleLocal(Vector3Int cell) const {
    const Vector3 corner = CellToLocal(cell);
    return {corner.x, corner.y + cellSize_.y * 0.5f, 0.0f};
}

Vector2 IsometricGrid::StepVector(GridDiagonal diagonal) const {
    const float dx = cellSize_.x * 0.5f;
    const float dy = cellSize_.y * 0.5f;
    switch (diagonal) {
        case GridDiagonal::NE:
            return {dx, dy};
        case GridDiagonal::SE:
            return {dx, -dy};
        case GridDiagonal::SW:
            return {-dx, -dy};
        case GridDiagonal::NW:
            return {-dx, dy};
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

// Must agree with StepVector: SE lowers y by one, which raises x - y and lowers x + y, so the step
// goes right and down.
Vector3Int IsometricGrid::NeighbourCell(Vector3Int cell, GridDiagonal diagonal) {
    switch (diagonal) {
        case GridDiagonal::NE:
            return {cell.x + 1, cell.y, cell.z};
        case GridDiagonal::SE:
            return {cell.x, cell.y - 1, cell.z};
        case GridDiagonal::SW:
            return {cell.x - 1, cell.y, cell.z};
        case GridDiagonal::NW:
            return {cell.x, cell.y + 1, cell.z};
    }
    return cell;
}

}  // namespace engine
