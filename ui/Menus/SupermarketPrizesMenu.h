#pragma once

#include "engine/core/Required.h"
#include "ui/Menus/BasePrizeTypeMenu.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::Menus {

// Supermarket looks: paging recolours every themed menu and re-dresses the
// live supermarket at once (the tour keeps running); leaving without
// choosing brings the saved look back.
class SupermarketPrizesMenu : public BasePrizeTypeMenu {
public:
    engine::Required<Theme::UIThemeDataScriptableObject> uiThemeDataScriptableObject{
        *this, "uiThemeDataScriptableObject"};

    void Close() override;

protected:
    void ViewPrize(SavedData::PrizeId prizeId) override;
};

}  // namespace Assets::Scripts::Menus
