#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "ui/Pages/Page.h"

namespace Assets::Scripts::Pages {

// Logs the warning of a page that is not there.
void WarnPageIsNull();

// Shows one page of a list at a time; paging runs in a circle.
template <class T>
class BasePagesManager : public engine::Component {
public:
    // Set in the scene.
    engine::Required<engine::Button> previousPageButton{*this, "previousPageButton"};
    engine::Required<engine::Button> nextPageButton{*this, "nextPageButton"};
    // Set in the scene or filled by InstantiatePage.
    std::vector<engine::Ref<T>> pages;

    void Initialise() { InitialisePages(); }

    // Numbers and hides every page of the list.
    void InitialisePages() {
        totalPages_ = static_cast<int32_t>(pages.size());
        for (int32_t i = 0; i < totalPages_; ++i) {
            if (T* page = pages[static_cast<size_t>(i)].Get()) {
                page->Id = i;
                page->Initialise();
            }
        }
    }

    // Copies a page template under the manager, hidden, as the last page.
    T* InstantiatePage(const engine::Prefab& pageTemplate) {
        engine::GameObject& copy = GetScene().Instantiate(pageTemplate, &GetGameObject());
        T* page = copy.GetComponent<T>();
        if (page == nullptr) {
            return nullptr;
        }
        page->Id = totalPages_;
        page->Initialise();
        pages.emplace_back(page);
        ++totalPages_;
        return page;
    }

    // Shows the page at a number; numbers below 0 or past the end wrap round.
    virtual void ShowPage(int32_t pageNumber) {
        if (pages.empty() || totalPages_ <= 0) {
            return;
        }
        if (T* current = PageAt(currentShownPageIndex_)) {
            current->Close();
        }
        if (pageNumber < 0) {
            pageNumber = totalPages_ - 1;
        } else if (pageNumber >= totalPages_) {
            pageNumber = 0;
        }
        if (T* next = PageAt(pageNumber)) {
            next->Open();
        }
        currentShownPageIndex_ = pageNumber;
    }

    void ShowPage(T* page) {
        if (page == nullptr) {
            WarnPageIsNull();
            return;
        }
        ShowPage(page->Id);
    }

    virtual void ShowNextPage() { ShowPage(currentShownPageIndex_ + 1); }
    virtual void ShowPreviousPage() { ShowPage(currentShownPageIndex_ - 1); }

    // Shows the page that holds the given object (its parent's page), if any.
    void ShowPageGameObjectBelongsToo(const engine::GameObject& object) {
        if (engine::GameObject* parent = object.Parent()) {
            if (T* page = parent->GetComponent<T>()) {
                ShowPage(page);
            }
        }
    }

    int32_t CurrentShownPageIndex() const { return currentShownPageIndex_; }
    int32_t TotalPages() const { return totalPages_; }

protected:
    void OnEnable() override {
        if (previousPageButton) {
            previous_ = previousPageButton->OnClick().Subscribe([this] { ShowPreviousPage(); });
        }
        if (nextPageButton) {
            next_ = nextPageButton->OnClick().Subscribe([this] { ShowNextPage(); });
        }
    }
    void OnDisable() override {
        previous_.Reset();
        next_.Reset();
    }

private:
    T* PageAt(int32_t index) const {
        if (index < 0 || index >= static_cast<int32_t>(pages.size())) {
            return nullptr;
        }
        return pages[static_cast<size_t>(index)].Get();
    }

    int32_t currentShownPageIndex_ = 0;
    int32_t totalPages_ = 0;
    engine::Subscription previous_;
    engine::Subscription next_;
};

}  // namespace Assets::Scripts::Pages
