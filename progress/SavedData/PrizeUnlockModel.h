/*
 * Records whether one prize is locked; the constructor demands both values, so neither starts
 * unset.
 */
#pragma once

#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::SavedData {

struct PrizeUnlockModel {
    PrizeUnlockModel(PrizeId id, bool locked) : Id(id), Locked(locked) {}

    PrizeId Id;
    bool Locked;

    bool operator==(const PrizeUnlockModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
