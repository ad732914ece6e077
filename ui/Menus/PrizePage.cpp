/*
 * Looks up a prize's name and unlocking level at initialisation and passes them to the prize-type
 * menu each time the page opens.
 */
#include "ui/Menus/PrizePage.h"

#include "progress/SavedData/PrizesModelController.h"
#include "ui/Menus/BasePrizeTypeMenu.h"

namespace Assets::Scripts::Menus {

void PrizePage::Initialise() {
    Pages::Page::Initialise();
    const Prizes::PrizeDataModel* prize = prizeDataModelScriptableObject->Get(prizeId);
    if (prize == nullptr) {
        // A prize without data leaves both cached values untouched.
        return;
    }
    prizeNameLocalizedId = prize->NameLocalizedId;
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    // Cleared first, so that initialising again after the prize was unlocked drops the old level.
    levelToUnlockPrize = nullptr;
    if (prizes.IsPrizeLocked(prizeId) && prize->LevelToCompleteToUnlockPrize) {
        levelToUnlockPrize = levelDataSO->GetLevelModel(*prize->LevelToCompleteToUnlockPrize);
    }
}

void PrizePage::Open() {
    Pages::Page::Open();
    basePrizeTypeMenu->SetSelectedPrize(prizeId, prizeNameLocalizedId, levelToUnlockPrize);
}

}  // namespace Assets::Scripts::Menus
