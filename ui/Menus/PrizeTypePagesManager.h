/*
 * Extends the shared paging with a page counter and a lookup by prize id.
 */
#pragma once

#include "engine/core/Required.h"
#include "progress/SavedData/PrizeId.h"
#include "ui/Menus/PrizePage.h"
#include "ui/Pages/BasePagesManager.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::Menus {

// The pages of one prize type, with a "2/4" counter.
class PrizeTypePagesManager : public Pages::BasePagesManager<PrizePage> {
public:
    using Pages::BasePagesManager<PrizePage>::ShowPage;

    engine::Required<engine::Text> pageNumberText{*this, "pageNumberText"};

    // The using declaration above keeps the base's other ShowPage overloads callable, which this
    // override would otherwise hide.
    void ShowPage(int32_t pageNumber) override;
    void ShowPrizePage(SavedData::PrizeId prizeId);
};

}  // namespace Assets::Scripts::Menus
