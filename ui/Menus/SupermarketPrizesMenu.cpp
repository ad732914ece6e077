#include "ui/Menus/SupermarketPrizesMenu.h"

namespace Assets::Scripts::Menus {

void SupermarketPrizesMenu::ViewPrize(SavedData::PrizeId prizeId) {
    BasePrizeTypeMenu::ViewPrize(prizeId);
    uiThemeDataScriptableObject->SetTheme(prizeId);
}

void SupermarketPrizesMenu::Close() {
    if (preferedPrize == selectedPrize) {
        uiThemeDataScriptableObject->SetTheme(selectedPrize);
    }
    BasePrizeTypeMenu::Close();
}

}  // namespace Assets::Scripts::Menus
