/*
 * Finds a prize's menu icon by linear search; the result points into data, so changing that vector
 * can invalidate it.
 */
#include "progress/Prizes/PrizeMenuConfig.h"

#include <algorithm>

namespace Assets::Scripts::Prizes {

const PrizeUIData* PrizeMenuConfig::GetPrizeUIData(SavedData::PrizeId prizeID) const {
    const auto found = std::find_if(data.begin(), data.end(), [prizeID](const PrizeUIData& entry) {
        return entry.prizeID == prizeID;
    });
    return found == data.end() ? nullptr : &*found;
}

}  // namespace Assets::Scripts::Prizes
