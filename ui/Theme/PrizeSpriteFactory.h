#pragma once

#include <vector>

#include "ui/Theme/PrizeSpriteData.h"

namespace Assets::Scripts::Theme {

// Pictures per prize, set by the scene from the sprite tables.
class PrizeSpriteFactory {
public:
    PrizeSpriteFactory() = default;
    explicit PrizeSpriteFactory(std::vector<PrizeSpriteData> data) : prefabData(std::move(data)) {}

    // A new copy of the first entry's picture for this prize, or null.
    engine::SpritePtr Get(SavedData::PrizeId prizeId) const;

    std::vector<PrizeSpriteData> prefabData;
};

}  // namespace Assets::Scripts::Theme
