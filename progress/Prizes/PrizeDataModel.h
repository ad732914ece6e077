#pragma once

#include <optional>
#include <string>

#include "progress/SavedData/LevelId.h"
#include "progress/SavedData/PrizeId.h"
#include "progress/SavedData/PrizeTypeEnum.h"

namespace Assets::Scripts::Prizes {

// One row of the prize table.
struct PrizeDataModel {
    PrizeDataModel(SavedData::PrizeId id, SavedData::PrizeTypeEnum prizeType,
                   std::string nameLocalizedId,
                   std::optional<SavedData::LevelId> levelToCompleteToUnlockPrize)
        : Id(id),
          PrizeType(prizeType),
          NameLocalizedId(std::move(nameLocalizedId)),
          LevelToCompleteToUnlockPrize(levelToCompleteToUnlockPrize) {}

    SavedData::PrizeId Id;
    SavedData::PrizeTypeEnum PrizeType;
    // Key of the prize's name in "Strings"; the member name of Id.
    std::string NameLocalizedId;
    // The level whose win unlocks the prize; none for the starting prizes.
    std::optional<SavedData::LevelId> LevelToCompleteToUnlockPrize;
};

}  // namespace Assets::Scripts::Prizes
