/*
 * A page that stands for one prize, picked by prizeId. Initialise caches the prize's name id and
 * the level that unlocks it, and Open hands them to the prize-type menu. A prize unlocked in
 * between therefore still shows its level until Initialise runs again.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"
#include "progress/SavedData/PrizeId.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Pages/Page.h"

namespace Assets::Scripts::Menus {

class BasePrizeTypeMenu;

// One prize of a prize-type menu; showing it makes it the menu's shown prize.
class PrizePage : public Pages::Page {
public:
    // Must be set before Initialise, which looks everything up by it.
    SavedData::PrizeId prizeId = SavedData::PrizeId::VuzizCharacter;
    engine::Required<BasePrizeTypeMenu> basePrizeTypeMenu{*this, "basePrizeTypeMenu"};
    engine::Required<const Data::LevelDataSO> levelDataSO{*this, "levelDataSO"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<const Prizes::PrizeDataModelScriptableObject> prizeDataModelScriptableObject{
        *this, "prizeDataModelScriptableObject"};

    void Initialise() override;
    void Open() override;
    SavedData::PrizeId GetPrizeId() const { return prizeId; }

private:
    std::string prizeNameLocalizedId;
    // Not owned. Null when the prize is unlocked, names no unlocking level or has no data.
    const Data::LevelModel* levelToUnlockPrize = nullptr;
};

}  // namespace Assets::Scripts::Menus
