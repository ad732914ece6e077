/*
 * Sorts a look's tiles into an array indexed by slot, matching names against SlotNames, and
 * reports each slot left empty.
 */
#include "level/Tilemaps/ThemeTileData.h"

#include <map>

namespace Assets::Scripts::Tilemaps {

size_t ThemeTileData::SlotIndex(std::string_view slot) {
    for (size_t i = 0; i < kSlotCount; ++i) {
        if (SlotNames[i] == slot) {
            return i;
        }
    }
    return kSlotCount;
}

ThemeTileData ThemeTileData::FromTiles(SavedData::PrizeId id,
                                       const std::unordered_map<int32_t, TilePtr>& tilesById,
                                       std::vector<std::string>& missingSlots) {
    ThemeTileData data;
    data.Id = id;
    // In id order, so that a slot claimed twice always gives the same tile.
    const std::map<int32_t, TilePtr> ordered(tilesById.begin(), tilesById.end());
    for (const auto& [tileId, tile] : ordered) {
        // A null tile and an unknown slot name both give kSlotCount, one past the last index, so
        // the bound check drops them before Tiles is indexed. When two tiles claim a slot, the
        // lower id keeps it.
        const size_t index = tile ? SlotIndex(tile->Slot()) : kSlotCount;
        if (index < kSlotCount && !data.Tiles[index]) {
            data.Tiles[index] = tile;
        }
    }
    for (size_t i = 0; i < kSlotCount; ++i) {
        if (!data.Tiles[i]) {
            missingSlots.emplace_back(SlotNames[i]);
        }
    }
    return data;
}

}  // namespace Assets::Scripts::Tilemaps
