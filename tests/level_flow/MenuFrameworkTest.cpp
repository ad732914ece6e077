/*
 * Tests how menus, pages and click-locking panels decide what is on view and which buttons
 * respond. Fixture structs build a small scene inside a test world and keep raw pointers to its
 * components, so those pointers hold only while the world lives. A frame is run to let components
 * start; the test then calls a manager or presses a button and reads back active flags, page
 * numbers or the canvas group.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/TestScene.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/DelayOnClickDisableCanvasGroup.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/Menu.h"
#include "ui/Menus/MenuManager.h"
#include "ui/Menus/OnCloseDestroyMenu.h"
#include "ui/Pages/MultiPageMenu.h"
#include "ui/Pages/Page.h"
#include "ui/Pages/PageManager.h"

using Assets::Scripts::Buttons::OnClickDisableButton;
using Assets::Scripts::Canvas::DelayOnClickDisableCanvasGroup;
using Assets::Scripts::Canvas::OnClickDisableCanvasGroup;
using Assets::Scripts::Menus::Menu;
using Assets::Scripts::Menus::MenuManager;
using Assets::Scripts::Menus::OnCloseDestroyMenu;
using Assets::Scripts::Pages::MultiPageMenu;
using Assets::Scripts::Pages::Page;
using Assets::Scripts::Pages::PageManager;

namespace {

enum class TestMenuId : int32_t { Play = 0, Settings = 1, Popup = 2 };

// A cached menu that counts how often it was shown.
class CountingMenu : public Menu<TestMenuId> {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class TestMenuManager : public MenuManager<TestMenuId> {};

// Builds a manager with three cached menus whose ids are Play, Settings and Settings, so index 2
// is the duplicate that must stay hidden when Settings opens. No cached menu has the id Popup,
// which makes it the missing one.
struct Menus {
    Menus() {
        engine::Scene& scene = *world.scene;
        manager = &scene.CreateGameObject("menus").AddComponent<TestMenuManager>();
        for (TestMenuId id : {TestMenuId::Play, TestMenuId::Settings, TestMenuId::Settings}) {
            auto& menu = scene.CreateGameObject("menu").AddComponent<CountingMenu>();
            menu.id = id;
            manager->cachedMenus.push_back(&menu);
            menus.push_back(&menu);
        }
    }
    bool Shown(int index) const { return menus[index]->GetGameObject().ActiveSelf(); }

    enginetest::TestWorld world;
    TestMenuManager* manager = nullptr;
    std::vector<CountingMenu*> menus;
};

}  // namespace

TEST(MenuManager, KeepsOneMenuVisibleAndTheFirstOfTwoWithOneIdWins) {
    Menus scene;
    scene.world.Frames(1);
    EXPECT_FALSE(scene.Shown(0) || scene.Shown(1) || scene.Shown(2)) << "all start hidden";

    scene.manager->OpenMenu(TestMenuId::Play);
    scene.manager->OpenMenu(TestMenuId::Settings);
    EXPECT_FALSE(scene.Shown(0));
    EXPECT_TRUE(scene.Shown(1));
    EXPECT_FALSE(scene.Shown(2));

    // Opening the visible menu again hides and re-shows it.
    const int before = scene.menus[1]->enables;
    // The count proves the round trip, not the visibility: the menu is visible both before and
    // after, but OnEnable runs once more.
    scene.manager->OpenMenu(TestMenuId::Settings);
    EXPECT_EQ(scene.menus[1]->enables, before + 1);
    EXPECT_TRUE(scene.Shown(1));
}

TEST(MenuManager, AMissingMenuIsLoggedAndClosesNothing) {
    Menus scene;
    scene.world.Frames(1);
    scene.manager->OpenMenu(TestMenuId::Play);
    engine::LogCapture log;
    // Play staying visible shows that the search comes before the close; closing first would leave
    // the player with no menu when the id is not found.
    scene.manager->OpenMenu(TestMenuId::Popup);
    EXPECT_TRUE(log.Contains("Error : Could not find or instantiate requested menu."));
    EXPECT_TRUE(scene.Shown(0));
}

TEST(MenuManager, AThrowAwayMenuIsDestroyedWhenAnotherOpens) {
    Menus scene;
    scene.world.Frames(1);
    engine::GameObject& popupObject = scene.world.scene->CreateGameObject("popup");
    auto& popup = popupObject.AddComponent<OnCloseDestroyMenu<TestMenuId>>();
    popup.id = TestMenuId::Popup;
    popup.Initialise();
    EXPECT_FALSE(popupObject.ActiveSelf());
    scene.manager->OpenMenu(popup);
    EXPECT_TRUE(popupObject.ActiveSelf());
    // The Ref is taken while the object still exists and turns false once it is destroyed. The
    // plain reference popupObject must not be used after the next OpenMenu.
    engine::Ref<engine::GameObject> popupRef = &popupObject;
    scene.manager->OpenMenu(TestMenuId::Play);
    EXPECT_FALSE(popupRef);
    EXPECT_TRUE(scene.Shown(0));
}

namespace {

// Builds a page manager with two arrow buttons and its pages as children. A count of 0 leaves the
// list empty for InstantiatePage to fill.
struct Pages {
    explicit Pages(int count) {
        engine::Scene& scene = *world.scene;
        engine::GameObject& root = scene.CreateGameObject("pages");
        manager = &root.AddComponent<PageManager>();
        manager->previousPageButton =
            &scene.CreateGameObject("previous").AddComponent<engine::Button>();
        manager->nextPageButton = &scene.CreateGameObject("next").AddComponent<engine::Button>();
        for (int i = 0; i < count; ++i) {
            Page& page = scene.CreateGameObject("page", &root).AddComponent<Page>();
            manager->pages.emplace_back(&page);
        }
    }
    // Which pages a player sees, as "010".
    std::string Shown() const {
        std::string shown;
        for (const auto& page : manager->pages) {
            shown += page->GetGameObject().ActiveSelf() ? '1' : '0';
        }
        return shown;
    }

    enginetest::TestWorld world;
    PageManager* manager = nullptr;
};

}  // namespace

TEST(BasePagesManager, PagesInACircleAndWrapsNumbersOutOfRange) {
    Pages pages(3);
    pages.world.Frames(1);
    pages.manager->Initialise();
    EXPECT_EQ(pages.Shown(), "000");
    pages.manager->ShowPage(2);
    // Index 2 is the last of three, so next wraps to 0, and previous then wraps back to 2.
    pages.manager->nextPageButton->Press();
    EXPECT_EQ(pages.Shown(), "100");
    pages.manager->previousPageButton->Press();
    EXPECT_EQ(pages.Shown(), "001");
    // Out-of-range numbers are not reduced modulo the page count: with three pages, -5 and 7 would
    // both come to 1 and show "010". Instead -5, below the range, lands on the last page and 7,
    // above it, on the first.
    pages.manager->ShowPage(-5);
    EXPECT_EQ(pages.Shown(), "001");
    pages.manager->ShowPage(7);
    EXPECT_EQ(pages.Shown(), "100");

    engine::LogCapture log;
    // The cast selects the overload for a page. A null page is logged and the page on view stays.
    pages.manager->ShowPage(static_cast<Page*>(nullptr));
    EXPECT_TRUE(log.Contains("Page is Null!"));
    EXPECT_EQ(pages.Shown(), "100");
}

TEST(BasePagesManager, InstantiatedPagesAreNumberedInOrderAndHidden) {
    Pages pages(0);
    pages.world.Frames(1);
    // The lambda builds a page under the parent it is given. Its return type is spelled out
    // because plain deduction would drop the reference and return the object by value.
    const engine::Prefab pageTemplate(
        [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& page = scene.CreateGameObject("page", parent);
            page.AddComponent<Page>();
            return page;
        });
    for (int i = 0; i < 3; ++i) {
        Page* page = pages.manager->InstantiatePage(pageTemplate);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Id, i);
        EXPECT_EQ(&page->GetGameObject().GetTransform().Parent()->GetGameObject(),
                  &pages.manager->GetGameObject());
    }
    EXPECT_EQ(pages.manager->TotalPages(), 3);
    EXPECT_EQ(pages.Shown(), "000");
    // A page's button brings its page into view.
    engine::GameObject& button =
        pages.world.scene->CreateGameObject("button", &pages.manager->pages[1]->GetGameObject());
    // The button is a child of page 1, so the manager has to get from the object to the page above
    // it and show that one.
    pages.manager->ShowPageGameObjectBelongsToo(button);
    EXPECT_EQ(pages.Shown(), "010");
}

TEST(MultiPageMenu, StopsAtBothEndsAndLocksTheArrowThatCannotMove) {
    enginetest::TestWorld world;
    engine::Scene& scene = *world.scene;
    engine::GameObject& root = scene.CreateGameObject("panel");
    // Switched off before the menu is added, so that the menu is enabled with its arrows and pages
    // in place. On an active object it could start while its button fields are still unset.
    root.SetActive(false);
    auto& menu = root.AddComponent<MultiPageMenu>();
    auto& previous = scene.CreateGameObject("previous").AddComponent<engine::Button>();
    auto& next = scene.CreateGameObject("next").AddComponent<engine::Button>();
    menu.previousPageButton = &previous;
    menu.nextPageButton = &next;
    std::vector<engine::GameObject*> pageObjects;
    for (int i = 0; i < 3; ++i) {
        pageObjects.push_back(&scene.CreateGameObject("page", &root));
        pageObjects.back()->AddComponent<Page>();
    }
    world.Frames(1);
    root.SetActive(true);
    EXPECT_EQ(menu.CurrentPage(), 0);
    EXPECT_FALSE(previous.Interactable());
    EXPECT_TRUE(next.Interactable());
    next.Press();
    next.Press();
    EXPECT_EQ(menu.CurrentPage(), 2);
    EXPECT_FALSE(next.Interactable());
    EXPECT_TRUE(pageObjects[2]->ActiveSelf());
    EXPECT_FALSE(pageObjects[0]->ActiveSelf() || pageObjects[1]->ActiveSelf());
    // Numbers outside 0 to 2 are ignored here, whereas the page manager wraps them.
    menu.ShowPage(3);
    menu.ShowPage(-1);
    EXPECT_EQ(menu.CurrentPage(), 2);
}

namespace {

// Puts a group component beside a canvas group on one panel, with two child buttons. The template
// lets the immediate and the delayed group share the same scene. The buttons are not handed to the
// group, so it must pick them up itself.
template <class Group>
struct LockingPanel {
    LockingPanel() {
        engine::Scene& scene = *world.scene;
        panel = &scene.CreateGameObject("panel");
        canvasGroup = &panel->AddComponent<engine::CanvasGroup>();
        group = &panel->AddComponent<Group>();
        for (int i = 0; i < 2; ++i) {
            buttons.push_back(&scene.CreateGameObject("button", panel)
                                   .template AddComponent<OnClickDisableButton>());
        }
    }
    enginetest::TestWorld world;
    engine::GameObject* panel = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    Group* group = nullptr;
    std::vector<OnClickDisableButton*> buttons;
};

}  // namespace

TEST(OnClickDisableCanvasGroup, TheFirstClickLocksThePanelUntilItIsEnabledAgain) {
    LockingPanel<OnClickDisableCanvasGroup> ui;
    int clicks = 0;
    engine::Subscription counting = ui.buttons[1]->OnClick().Subscribe([&] { ++clicks; });
    ui.world.Frames(1);
    ui.buttons[0]->Press();
    EXPECT_FALSE(ui.canvasGroup->Interactable());
    ui.buttons[1]->Press();
    EXPECT_EQ(clicks, 0) << "a locked panel takes no second click";

    // A button added while locked gets no lock until the panel is enabled again.
    auto& late =
        ui.world.scene->CreateGameObject("late", ui.panel).AddComponent<OnClickDisableButton>();
    ui.group->AddButton(late);
    // Unlocking is tied to enabling: turning the panel off and on makes it interactable at once,
    // with no frame in between, and the next click locks it again.
    ui.panel->SetActive(false);
    ui.panel->SetActive(true);
    EXPECT_TRUE(ui.canvasGroup->Interactable());
    ui.buttons[1]->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.canvasGroup->Interactable());
}

TEST(DelayOnClickDisableCanvasGroup, FadesInOverTheDelayAndOnlyThenTakesClicks) {
    LockingPanel<DelayOnClickDisableCanvasGroup> ui;
    ui.world.Frames(1);
    ui.world.context.time.SetTimeScale(0.0f);  // real time: it fades in over a frozen game too
    // Half the opacity after 45 frames means a fade of about 90 frames. The further 50 bring the
    // total to 95, past the end, so the group is opaque and takes clicks.
    ui.world.Frames(45);
    EXPECT_FALSE(ui.canvasGroup->Interactable());
    EXPECT_NEAR(ui.canvasGroup->Alpha(), 0.5f, 0.03f);
    ui.world.Frames(50);
    EXPECT_TRUE(ui.canvasGroup->Interactable());
    EXPECT_FLOAT_EQ(ui.canvasGroup->Alpha(), 1.0f);
    ui.world.context.time.SetTimeScale(1.0f);
}
