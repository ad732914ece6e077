#pragma once

#include "ui/Menus/CharacterPrizesMenu.h"

namespace Assets::Scripts::Menus {

// Shopping carts: as the characters, but the shoppers change their cart.
class ShoppingCartPrizesMenu : public CharacterPrizesMenu {
protected:
    void ViewPrize(SavedData::PrizeId prizeId) override;
};

}  // namespace Assets::Scripts::Menus
