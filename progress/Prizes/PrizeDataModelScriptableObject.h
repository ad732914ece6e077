#pragma once

#include <vector>

#include "progress/Prizes/PrizeDataModel.h"

namespace Assets::Scripts::Prizes {

// The fixed catalogue of the 17 prizes, in PrizeId order: each prize's type,
// name key and the timer level whose win unlocks it.
class PrizeDataModelScriptableObject {
public:
    PrizeDataModelScriptableObject();

    // The first entry with that id, or nullptr.
    const PrizeDataModel* Get(SavedData::PrizeId prizeId) const;
    // The first entry unlocked by winning that level, or nullptr.
    const PrizeDataModel* Get(SavedData::LevelId completedLevelId) const;

    const std::vector<PrizeDataModel>& Data() const { return data; }

private:
    std::vector<PrizeDataModel> data;
};

}  // namespace Assets::Scripts::Prizes
