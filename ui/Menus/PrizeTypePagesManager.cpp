/*
 * Shows prize pages by number or by prize id.
 */
#include "ui/Menus/PrizeTypePagesManager.h"

#include <string>

#include "engine/ui/Text.h"

namespace Assets::Scripts::Menus {

void PrizeTypePagesManager::ShowPage(int32_t pageNumber) {
    Pages::BasePagesManager<PrizePage>::ShowPage(pageNumber);
    // Read back after the base has changed the page; the index starts at 0, so index 1 of 4 pages
    // gives "2/4".
    pageNumberText->SetText(std::to_string(CurrentShownPageIndex() + 1) + "/" +
                            std::to_string(TotalPages()));
}

// The first page with this id wins; without a match the base receives null.
void PrizeTypePagesManager::ShowPrizePage(SavedData::PrizeId prizeId) {
    PrizePage* match = nullptr;
    for (const auto& page : pages) {
        if (page && page->GetPrizeId() == prizeId) {
            match = page.Get();
            break;
        }
    }
    Pages::BasePagesManager<PrizePage>::ShowPage(match);
}

}  // namespace Assets::Scripts::Menus
