/*
 * Gathers the pages once, in Awake, and from then on swaps between them. The arrows, the overload
 * that takes a page and the enable hook all end in ShowPage(int), which checks the range, closes
 * the old page, opens the new one and locks the arrows. Until Awake has filled the list, ShowPage
 * returns without doing anything.
 */
#include "ui/Pages/MultiPageMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/Pages/Page.h"

namespace Assets::Scripts::Pages {

void MultiPageMenu::Awake() {
    if (previousPageButton) {
        previous_ = previousPageButton->OnClick().Subscribe([this] { ShowPreviousPage(); });
    }
    if (nextPageButton) {
        next_ = nextPageButton->OnClick().Subscribe([this] { ShowNextPage(); });
    }
    for (Page* page : GetGameObject().GetComponentsInChildren<Page>(true)) {
        pages_.emplace_back(page);
    }
    totalPages_ = static_cast<int32_t>(pages_.size());
    for (int32_t i = 0; i < totalPages_; ++i) {
        pages_[static_cast<size_t>(i)]->Id = i;
        pages_[static_cast<size_t>(i)]->Close();
    }
}

void MultiPageMenu::OnEnable() {
    OnMenuOpened();
}

void MultiPageMenu::OnMenuOpened() {
    ShowPage(0);
}

void MultiPageMenu::ShowPage(int32_t pageNumber) {
    if (pageNumber < 0 || pages_.empty() || pageNumber >= totalPages_) {
        return;
    }
    // Closing comes before opening because both can be the same page: each enable asks for page 0
    // again, and the other order would leave it hidden.
    if (Page* current = GetCurrentPage()) {
        current->Close();
    }
    if (Page* next = pages_[static_cast<size_t>(pageNumber)].Get()) {
        next->Open();
    }
    currentPage_ = pageNumber;
    if (previousPageButton) {
        // With three pages, page 0 locks the previous arrow and page 2 locks the next one (2 + 1
        // == 3); a single page locks both.
        previousPageButton->SetInteractable(currentPage_ != 0);
    }
    if (nextPageButton) {
        nextPageButton->SetInteractable(currentPage_ + 1 != totalPages_);
    }
}

void MultiPageMenu::ShowPage(const Page& page) {
    ShowPage(page.Id);
}

void MultiPageMenu::ShowNextPage() {
    // On the last page this asks for totalPages_, which ShowPage ignores.
    ShowPage(currentPage_ + 1);
}

void MultiPageMenu::ShowPreviousPage() {
    ShowPage(currentPage_ - 1);
}

Page* MultiPageMenu::GetCurrentPage() const {
    if (currentPage_ < 0 || currentPage_ >= static_cast<int32_t>(pages_.size())) {
        return nullptr;
    }
    return pages_[static_cast<size_t>(currentPage_)].Get();
}

void MultiPageMenu::ShowPageGameObjectBelongsToo(const engine::GameObject& object) {
    if (engine::GameObject* parent = object.Parent()) {
        if (Page* page = parent->GetComponent<Page>()) {
            ShowPage(*page);
        }
    }
}

}  // namespace Assets::Scripts::Pages
