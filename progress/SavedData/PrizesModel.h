#pragma once

#include <vector>

#include "progress/SavedData/PrizeId.h"
#include "progress/SavedData/PrizeUnlockModel.h"

namespace Assets::Scripts::SavedData {

class PrizesModel {
public:
    // The five starting prizes unlocked and in use; the other twelve locked.
    PrizesModel();

    PrizeId SelectedCharacter = PrizeId::VuzizCharacter;
    PrizeId SelectedItemPack = PrizeId::VuzizItems;
    PrizeId SelectedNPCPack = PrizeId::VuzizNPCs;
    PrizeId SelectedSupermarket = PrizeId::VuzizSupermarket;
    PrizeId SelectedShoppingCart = PrizeId::VuzizShoppingCart;
    // All 17 prizes in PrizeId order.
    std::vector<PrizeUnlockModel> Unlocks;

    bool operator==(const PrizesModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
