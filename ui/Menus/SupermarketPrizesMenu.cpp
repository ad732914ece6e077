/*
 * Applies a viewed supermarket prize to the interface theme and the preview tilemaps, and settles
 * the theme on closing.
 */
#include "ui/Menus/SupermarketPrizesMenu.h"

#include "actors/MainMenu/PreviewTilemapManager.h"

namespace Assets::Scripts::Menus {

void SupermarketPrizesMenu::ViewPrize(SavedData::PrizeId prizeId) {
    BasePrizeTypeMenu::ViewPrize(prizeId);
    uiThemeDataScriptableObject->SetTheme(prizeId);
    if (MainMenu::PreviewTilemapManager* tilemaps = Preview().previewTilemapManager.Get()) {
        tilemaps->SetPreferedTheme(prizeId);
    }
}

void SupermarketPrizesMenu::Close() {
    // With the two prizes equal, the theme may still be that of a prize only paged to, so it is
    // set again; otherwise it is left alone.
    if (preferedPrize == selectedPrize) {
        uiThemeDataScriptableObject->SetTheme(selectedPrize);
    }
    BasePrizeTypeMenu::Close();
}

}  // namespace Assets::Scripts::Menus
