/*
 * Builds a new player's prize list, one entry for each prize number from 0 to 16.
 */
#include "progress/SavedData/PrizesModel.h"

namespace Assets::Scripts::SavedData {
namespace {

// Has to agree with the Selected defaults in the class, or a new player would be using a locked
// prize.
bool IsStartingPrize(PrizeId id) {
    return id == PrizeId::VuzizCharacter || id == PrizeId::VuzizItems || id == PrizeId::VuzizNPCs ||
           id == PrizeId::VuzizSupermarket || id == PrizeId::VuzizShoppingCart;
}

}  // namespace

PrizesModel::PrizesModel() {
    Unlocks.reserve(kPrizeIdCount);
    // Ascending order matters: the save reader matches entries to this list by position.
    for (int32_t value = 0; value < kPrizeIdCount; ++value) {
        const auto id = static_cast<PrizeId>(value);
        Unlocks.emplace_back(id, !IsStartingPrize(id));
    }
}

}  // namespace Assets::Scripts::SavedData
