/*
 * Holds the built-in prize table and searches it by prize or by the level that unlocks it. The
 * constructor fills the rows once and both lookups scan them from the front, returning a pointer
 * into the table. Such a pointer is valid only as long as the catalogue object lives.
 */
#include "progress/Prizes/PrizeDataModelScriptableObject.h"

#include <algorithm>

namespace Assets::Scripts::Prizes {

using SavedData::LevelId;
using SavedData::PrizeId;
using SavedData::PrizeTypeEnum;

namespace {

// Takes the name key from the id itself, so each prize's text must be stored under the name that
// ToString returns.
PrizeDataModel Row(PrizeId id, PrizeTypeEnum type, std::optional<LevelId> unlockLevel) {
    return PrizeDataModel(id, type, SavedData::ToString(id), unlockLevel);
}

}  // namespace

// The five Vuziz rows have no unlock level. The other twelve are spread over every third timer
// level from 7 to 40, and no level appears twice. Keep it so when adding rows: the level lookup
// returns only the first match, so a second prize on the same level would never be granted.
PrizeDataModelScriptableObject::PrizeDataModelScriptableObject()
    : data{
          Row(PrizeId::VuzizCharacter, PrizeTypeEnum::Character, std::nullopt),
          Row(PrizeId::ZerovuCharacter, PrizeTypeEnum::Character, LevelId::TimerLevel10),
          Row(PrizeId::VazadoCharacter, PrizeTypeEnum::Character, LevelId::TimerLevel28),
          Row(PrizeId::VuzizItems, PrizeTypeEnum::Items, std::nullopt),
          Row(PrizeId::ZerovuItems, PrizeTypeEnum::Items, LevelId::TimerLevel13),
          Row(PrizeId::VazadoItems, PrizeTypeEnum::Items, LevelId::TimerLevel31),
          Row(PrizeId::EssentialItems, PrizeTypeEnum::Items, LevelId::TimerLevel22),
          Row(PrizeId::VuzizNPCs, PrizeTypeEnum::NPCs, std::nullopt),
          Row(PrizeId::ZerovuNPCs, PrizeTypeEnum::NPCs, LevelId::TimerLevel19),
          Row(PrizeId::VazadoNPCs, PrizeTypeEnum::NPCs, LevelId::TimerLevel37),
          Row(PrizeId::VuzizSupermarket, PrizeTypeEnum::Supermarket, std::nullopt),
          Row(PrizeId::ZerovuSupermarket, PrizeTypeEnum::Supermarket, LevelId::TimerLevel7),
          Row(PrizeId::VazadoSupermarket, PrizeTypeEnum::Supermarket, LevelId::TimerLevel25),
          Row(PrizeId::VuzizShoppingCart, PrizeTypeEnum::ShoppingCart, std::nullopt),
          Row(PrizeId::ZerovuShoppingCart, PrizeTypeEnum::ShoppingCart, LevelId::TimerLevel16),
          Row(PrizeId::VazadoShoppingCart, PrizeTypeEnum::ShoppingCart, LevelId::TimerLevel34),
          Row(PrizeId::HueShoppingCart, PrizeTypeEnum::ShoppingCart, LevelId::TimerLevel40),
      } {}

const PrizeDataModel* PrizeDataModelScriptableObject::Get(PrizeId prizeId) const {
    const auto found = std::find_if(data.begin(), data.end(), [prizeId](const PrizeDataModel& row) {
        return row.Id == prizeId;
    });
    return found == data.end() ? nullptr : &*found;
}

const PrizeDataModel* PrizeDataModelScriptableObject::Get(LevelId completedLevelId) const {
    const auto found =
        std::find_if(data.begin(), data.end(), [completedLevelId](const PrizeDataModel& row) {
            // An empty optional never equals a level, so starting prizes cannot match. For
            // example, TimerLevel10 finds ZerovuCharacter, and a move count level finds nothing
            // because no row names one.
            return row.LevelToCompleteToUnlockPrize == completedLevelId;
        });
    return found == data.end() ? nullptr : &*found;
}

}  // namespace Assets::Scripts::Prizes
