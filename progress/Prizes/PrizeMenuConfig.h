#pragma once

#include <vector>

#include "progress/Prizes/PrizeUIData.h"

namespace Assets::Scripts::Prizes {

// Authored: the icon of every prize.
class PrizeMenuConfig {
public:
    std::vector<PrizeUIData> data;

    // The first entry for that prize, or nullptr.
    const PrizeUIData* GetPrizeUIData(SavedData::PrizeId prizeID) const;
};

}  // namespace Assets::Scripts::Prizes
