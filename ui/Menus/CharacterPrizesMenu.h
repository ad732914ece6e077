#pragma once

#include "ui/Menus/BasePrizeTypeMenu.h"

namespace Assets::Scripts::Menus {

// Shopper characters: the tour stops and the camera follows the preview's
// shopper, who (with every other shopper of the preview) wears the
// character of the page shown.
class CharacterPrizesMenu : public BasePrizeTypeMenu {
public:
    void Open() override;
    void Close() override;

protected:
    void ViewPrize(SavedData::PrizeId prizeId) override;
    void FollowCharacter();
};

}  // namespace Assets::Scripts::Menus
