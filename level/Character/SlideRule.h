#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/grid/Vector3Int.h"
#include "level/InputDetection/InputDirection.h"

namespace Assets::Scripts::Character {

// Something lying on a cell that a sliding shopper touches on its way through.
struct SlideThing {
    enum class Kind : int32_t { Item, Till };
    Kind kind = Kind::Item;
    int32_t index = 0;  // the item's or till's position in its level's list

    bool operator==(const SlideThing&) const = default;
};

// What the slide rule needs to know of a level's grid. The shopper answers from
// the live tilemap and physics at each step; a level checker from a map.
class SlideGrid {
public:
    using Cell = engine::Vector3Int;

    virtual ~SlideGrid() = default;
    virtual bool IsWalkable(Cell cell) const = 0;
    // A walkable cell the shopper still cannot enter (a swinging aisle stands in it).
    virtual bool IsBlocking(Cell cell) const = 0;
    // The things on a cell, in the order the shopper meets them.
    virtual std::vector<SlideThing> ThingsAt(Cell /*cell*/) const { return {}; }
};

// A grid that does not change while the shopper slides: a level as its map
// lays it out.
class SlideMap : public SlideGrid {
public:
    void AddWalkable(Cell cell) { walkable_.insert(cell); }
    void AddBlocking(Cell cell) { blocking_.insert(cell); }
    void AddThing(Cell cell, SlideThing thing) { things_[cell].push_back(thing); }

    bool IsWalkable(Cell cell) const override { return walkable_.contains(cell); }
    bool IsBlocking(Cell cell) const override { return blocking_.contains(cell); }
    std::vector<SlideThing> ThingsAt(Cell cell) const override;

private:
    std::unordered_set<Cell> walkable_;
    std::unordered_set<Cell> blocking_;
    std::unordered_map<Cell, std::vector<SlideThing>> things_;
};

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
