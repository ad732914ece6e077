#pragma once

#include "progress/SavedData/PrizeId.h"
#include "progress/SavedData/PrizeTypeEnum.h"

namespace Assets::Scripts::Data {

// A prize just unlocked, waiting to be shown off in the main menu.
struct PrizeUnlockedData {
    SavedData::PrizeId PrizeId = SavedData::PrizeId::VuzizCharacter;
    SavedData::PrizeTypeEnum PrizeType = SavedData::PrizeTypeEnum::Character;

    bool operator==(const PrizeUnlockedData&) const = default;
};

}  // namespace Assets::Scripts::Data
