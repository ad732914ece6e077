#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Assets::Scripts::Pages {

class Page;

// A stand-alone paged panel over the pages among its descendants. Paging
// stops at both ends, and the arrow buttons say so by being locked.
class MultiPageMenu : public engine::Component {
public:
    // Set in the scene.
    engine::Required<engine::Button> previousPageButton{*this, "previousPageButton"};
    engine::Required<engine::Button> nextPageButton{*this, "nextPageButton"};

    // Ignored outside 0 .. TotalPages() - 1.
    void ShowPage(int32_t pageNumber);
    void ShowPage(const Page& page);
    virtual void ShowNextPage();
    virtual void ShowPreviousPage();
    Page* GetCurrentPage() const;
    void ShowPageGameObjectBelongsToo(const engine::GameObject& object);

    int32_t CurrentPage() const { return currentPage_; }
    int32_t TotalPages() const { return totalPages_; }

protected:
    void Awake() override;
    void OnEnable() override;
    // Runs each time the panel is enabled; shows the first page by default.
    virtual void OnMenuOpened();

private:
    std::vector<engine::Ref<Page>> pages_;
    int32_t currentPage_ = 0;
    int32_t totalPages_ = 0;
    engine::Subscription previous_;
    engine::Subscription next_;
};

}  // namespace Assets::Scripts::Pages
