#pragma once

#include "ui/Menus/BasePrizeTypeMenu.h"

namespace Assets::Scripts::Menus {

// Item packs: the tour stops and the camera looks closely at the floor's
// items, which change to the pack of the page shown.
class ItemPackPrizesMenu : public BasePrizeTypeMenu {
public:
    static constexpr int defaultViewPrizeZoom = 15;
    int viewPrizeZoom = defaultViewPrizeZoom;

    void Open() override;
    void Close() override;

protected:
    void ViewPrize(SavedData::PrizeId prizeId) override;
};

}  // namespace Assets::Scripts::Menus
