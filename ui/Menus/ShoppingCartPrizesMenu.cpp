/*
 * Shows a cart prize by giving the selected trolley to the previewed shopper and to the remaining
 * ones.
 */
#include "ui/Menus/ShoppingCartPrizesMenu.h"

#include "actors/NPC/CharacterNPCManager.h"

namespace Assets::Scripts::Menus {

void ShoppingCartPrizesMenu::ViewPrize(SavedData::PrizeId prizeId) {
    // Names the base version directly, so an override in CharacterPrizesMenu is not run.
    BasePrizeTypeMenu::ViewPrize(prizeId);
    if (NPC::CharacterNPCManager* shoppers = Preview().previewCharacterNPCManager.Get()) {
        shoppers->SetSelectedTrolley(prizeId, false);
    }
    FollowCharacter();
    for (const auto& others : Preview().remainingCharacterNPCManagers) {
        if (others) {
            others->SetSelectedTrolley(prizeId, false);
        }
    }
}

}  // namespace Assets::Scripts::Menus
