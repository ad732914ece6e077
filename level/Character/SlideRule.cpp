#include "level/Character/SlideRule.h"

#include "engine/grid/IsometricGrid.h"

namespace Assets::Scripts::Character {

SlideRule::Cell SlideRule::Neighbour(Cell cell, InputDirection direction) {
    if (!InputDetection::IsValid(direction)) {
        return cell;
    }
    // The input directions are the grid's diagonals, value for value.
    return engine::IsometricGrid::NeighbourCell(
        cell, static_cast<engine::GridDiagonal>(static_cast<int32_t>(direction)));
}

std::optional<SlideRule::Cell> SlideRule::Step(const SlideGrid& grid, Cell from,
                                               InputDirection direction) {
    if (!InputDetection::IsValid(direction)) {
        return std::nullopt;
    }
    const Cell next = Neighbour(from, direction);
    if (grid.IsBlocking(next) || !grid.IsWalkable(next)) {
        return std::nullopt;
    }
    return next;
}

Slide SlideRule::Run(const SlideGrid& grid, Cell start, InputDirection direction) {
    Slide slide;
    slide.stop = start;
    // Each step moves one way along the grid, so a grid of finitely many
    // walkable cells always ends the slide.
    while (const auto next = Step(grid, slide.stop, direction)) {
        slide.stop = *next;
        for (const SlideThing& thing : grid.ThingsAt(*next)) {
            slide.touched.push_back({slide.passed.size(), thing});
        }
        slide.passed.push_back(*next);
    }
    return slide;
}

}  // namespace Assets::Scripts::Character
