#pragma once

#include <vector>

#include "level/Tilemaps/ThemeTileData.h"

namespace Assets::Scripts::Tilemaps {

// The tiles of every supermarket look (a data asset filled from content).
class ThemesConfig {
public:
    std::vector<ThemeTileData> Themes;

    // The first entry of that look, or none.
    const ThemeTileData* Get(SavedData::PrizeId id) const;
};

}  // namespace Assets::Scripts::Tilemaps
