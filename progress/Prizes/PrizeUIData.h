#pragma once

#include <string>

#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Prizes {

// The icon of one prize in the prize menus.
struct PrizeUIData {
    SavedData::PrizeId prizeID = SavedData::PrizeId::VuzizCharacter;
    // Name of the sprite in the UI sprite table.
    std::string icon;
};

}  // namespace Assets::Scripts::Prizes
