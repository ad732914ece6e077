/*
 * Reads and changes the prize data inside the shared holder, fetching it anew on each call instead
 * of keeping a reference. Lock queries and unlocking go through RequirePrize, which builds on
 * GetPrize, while reading and setting the prize in use share SelectedField. Changes stay in memory
 * until a caller saves.
 */
#include "progress/SavedData/PrizesModelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "progress/SavedData/SavedDataScriptableObject.h"

namespace Assets::Scripts::SavedData {

// Const, yet gives out a mutable reference, because the data belongs to the holder and not to this
// view.
PrizesModel& PrizesModelController::Model() const {
    return savedDataScriptableObject.RuntimeValue().PrizesModel;
}

PrizeUnlockModel* PrizesModelController::GetPrize(PrizeId prizeID) const {
    auto& unlocks = Model().Unlocks;
    const auto found =
        std::find_if(unlocks.begin(), unlocks.end(),
                     [prizeID](const PrizeUnlockModel& unlock) { return unlock.Id == prizeID; });
    // Points into the Unlocks vector, so the pointer must not be kept across anything that resizes
    // the vector or replaces the tree.
    return found == unlocks.end() ? nullptr : &*found;
}

PrizeUnlockModel& PrizesModelController::RequirePrize(PrizeId prizeId) const {
    PrizeUnlockModel* prize = GetPrize(prizeId);
    // A default tree has an entry for each PrizeId, so a miss is treated as a programming error
    // and not as a locked prize.
    if (prize == nullptr) {
        throw std::logic_error("No prize " + std::to_string(static_cast<int32_t>(prizeId)) +
                               " in the saved data");
    }
    return *prize;
}

bool PrizesModelController::IsPrizeLocked(PrizeId prizeID) const {
    return RequirePrize(prizeID).Locked;
}

void PrizesModelController::UnlockPrize(PrizeId prizeId) {
    RequirePrize(prizeId).Locked = false;
}

// The single mapping from type to field, shared by reading and writing so the two cannot disagree.
// Null means a number outside the enum: GetSelectedPrize throws, having no value to return, while
// SetSelectedPrize does nothing.
PrizeId* PrizesModelController::SelectedField(PrizeTypeEnum prizeType) const {
    PrizesModel& model = Model();
    switch (prizeType) {
        case PrizeTypeEnum::Character:
            return &model.SelectedCharacter;
        case PrizeTypeEnum::Items:
            return &model.SelectedItemPack;
        case PrizeTypeEnum::NPCs:
            return &model.SelectedNPCPack;
        case PrizeTypeEnum::Supermarket:
            return &model.SelectedSupermarket;
        case PrizeTypeEnum::ShoppingCart:
            return &model.SelectedShoppingCart;
    }
    return nullptr;
}

PrizeId PrizesModelController::GetSelectedPrize(PrizeTypeEnum prizeType) const {
    const PrizeId* field = SelectedField(prizeType);
    if (field == nullptr) {
        throw std::invalid_argument("No prize type " +
                                    std::to_string(static_cast<int32_t>(prizeType)));
    }
    return *field;
}

void PrizesModelController::SetSelectedPrize(PrizeTypeEnum prizeType, PrizeId prizeId) {
    if (PrizeId* field = SelectedField(prizeType)) {
        *field = prizeId;
    }
}

}  // namespace Assets::Scripts::SavedData
