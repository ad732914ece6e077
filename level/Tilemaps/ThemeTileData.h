#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/grid/TileBase.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Tilemaps {

// The tiles of one supermarket look, one per slot. A slot names the same piece
// of scenery in every look; slots are swapped in the order of SlotNames.
class ThemeTileData {
public:
    using TilePtr = std::shared_ptr<const engine::TileBase>;
    static constexpr size_t kSlotCount = 39;
    static constexpr std::array<std::string_view, kSlotCount> SlotNames = {
        "AisleLeft1",
        "AisleLeft2",
        "AisleLeft3",
        "AisleLeft4",
        "AisleLeft5",
        "AisleLeft6",
        "AisleLeftBack",
        "AisleRight1",
        "AisleRight2",
        "AisleRight3",
        "AisleRight4",
        "AisleRight5",
        "AisleRight6",
        "AisleRightBack",
        "Floor",
        "Till1Left",
        "Till2Left",
        "Till3Left",
        "Till4Left",
        "TillEndLeft",
        "Till1Right",
        "Till2Right",
        "Till3Right",
        "Till4Right",
        "TillEndRight",
        "WallS",
        "WallSE",
        "WallShortE",
        "WallShortN",
        "WallShortNE",
        "WallShortNW",
        "WallShortSE",
        "WallShortSW",
        "WallShortW",
        "WallShortWindowNE",
        "WallShortWindowNW",
        "WallSW",
        "WallWindowSE",
        "WallWindowSW",
    };

    // The index of a slot name, or kSlotCount for a name that is no slot.
    static size_t SlotIndex(std::string_view slot);

    // A look's tiles by their "slot" property (tiles of no slot are ignored).
    // The names of slots no tile fills are listed in missingSlots.
    static ThemeTileData FromTiles(SavedData::PrizeId id,
                                   const std::unordered_map<int32_t, TilePtr>& tilesById,
                                   std::vector<std::string>& missingSlots);

    SavedData::PrizeId Id = SavedData::PrizeId::VuzizSupermarket;
    std::array<TilePtr, kSlotCount> Tiles;
};

}  // namespace Assets::Scripts::Tilemaps
