/*
 * Finds a look by linear scan; the result points into Themes, so changing that vector can
 * invalidate it.
 */
#include "level/Tilemaps/ThemesConfig.h"

namespace Assets::Scripts::Tilemaps {

const ThemeTileData* ThemesConfig::Get(SavedData::PrizeId id) const {
    for (const ThemeTileData& theme : Themes) {
        if (theme.Id == id) {
            return &theme;
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Tilemaps
