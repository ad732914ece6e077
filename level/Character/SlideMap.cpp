/*
 * Answers which things lie on a cell, in the order added, or an empty list.
 */
#include "level/Character/SlideMap.h"

namespace Assets::Scripts::Character {

std::vector<SlideThing> SlideMap::ThingsAt(Cell cell) const {
    const auto found = things_.find(cell);
    return found == things_.end() ? std::vector<SlideThing>{} : found->second;
}

}  // namespace Assets::Scripts::Character
