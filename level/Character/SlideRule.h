#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "level/Character/SlideGrid.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::Character {

// Where one swipe takes the shopper.
struct Slide {
    struct Touch {
        size_t step = 0;  // index into passed of the cell where it was met
        SlideThing thing;
    };
    std::vector<SlideGrid::Cell> passed;  // the cells entered, in order; the start is not one
    SlideGrid::Cell stop;                 // the last cell entered, or the start
    std::vector<Touch> touched;           // what lies on the passed cells, in the order met

    bool Moved() const { return !passed.empty(); }
};

// The shopper's slide: after a swipe it enters the diagonal neighbour cell,
// again and again, until the next cell is off the walkable path or blocked.
class SlideRule {
public:
    using Cell = SlideGrid::Cell;
    using InputDirection = InputDetection::InputDirection;

    // The diagonal neighbour; the cell itself for a value outside the four.
    static Cell Neighbour(Cell cell, InputDirection direction);
    // The next cell of a slide from `from`, or empty where the slide stops.
    static std::optional<Cell> Step(const SlideGrid& grid, Cell from, InputDirection direction);
    // The whole slide over a grid that holds still meanwhile.
    static Slide Run(const SlideGrid& grid, Cell start, InputDirection direction);
};

}  // namespace Assets::Scripts::Character
