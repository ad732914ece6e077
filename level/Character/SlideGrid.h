#pragma once

#include <cstdint>
#include <vector>

#include "engine/grid/Vector3Int.h"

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

}  // namespace Assets::Scripts::Character
