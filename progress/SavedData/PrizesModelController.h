#pragma once

#include "progress/SavedData/ModelController.h"
#include "progress/SavedData/PrizeTypeEnum.h"
#include "progress/SavedData/PrizesModel.h"

namespace Assets::Scripts::SavedData {

// Prize locks and the prize in use for each type. SetSelectedPrize does not
// check that the prize is of that type or unlocked: its callers only pass
// matching, unlocked prizes.
class PrizesModelController : public ModelController {
public:
    explicit PrizesModelController(SavedDataScriptableObject& savedDataScriptableObject)
        : ModelController(savedDataScriptableObject) {}

    // The first match, or nullptr.
    PrizeUnlockModel* GetPrize(PrizeId prizeID) const;
    // std::logic_error for a prize that is not in the tree.
    bool IsPrizeLocked(PrizeId prizeID) const;
    void UnlockPrize(PrizeId prizeId);

    // std::invalid_argument for a value outside PrizeTypeEnum.
    PrizeId GetSelectedPrize(PrizeTypeEnum prizeType) const;
    // A value outside PrizeTypeEnum is ignored.
    void SetSelectedPrize(PrizeTypeEnum prizeType, PrizeId prizeId);

private:
    PrizesModel& Model() const;
    PrizeUnlockModel& RequirePrize(PrizeId prizeId) const;
    PrizeId* SelectedField(PrizeTypeEnum prizeType) const;
};

}  // namespace Assets::Scripts::SavedData
