#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "level/Character/SlideGrid.h"

namespace Assets::Scripts::Character {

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

}  // namespace Assets::Scripts::Character
