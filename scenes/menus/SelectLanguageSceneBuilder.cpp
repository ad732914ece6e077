/*
 * Builds the language choice as pages of buttons under one root, with a confirm button and a
 * loading panel beside that root. Each available locale becomes a holder with a
 * LocaleButtonComponent, and clicking its button passes that component to the SelectLanguageMenu.
 * The confirm button then calls the same menu, which is given the pages, session, scene loader and
 * loading panel at the end.
 */
#include "scenes/menus/SelectLanguageSceneBuilder.h"

#include "app/Audio/AudioManager.h"
#include "app/Localization/LocalizeFontEvent.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameRuntime.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/Menus/LocaleButtonComponent.h"
#include "ui/Menus/SelectLanguageMenu.h"
#include "ui/Pages/Page.h"

namespace scenes {

namespace M = Assets::Scripts::Menus;
namespace L10n = Assets::Scripts::Localization;

namespace {

// The slot number is also passed as the index into the LanguageButton layout, so a change here
// must suit that layout too.
constexpr int kButtonsPerPage = 3;

}  // namespace

void SelectLanguageSceneBuilder::BuildMenus() {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = ui.Fill("Select Language", Canvas());
    engine::Image& title = ui.Themed("Title", root, "MenuTitle");
    ui.Label("Text", title.GetGameObject(), "MenuTitleText", "ChooseLanguage",
             ui.Config().titleFontSize)
        .SetColor(ui.Config().lightTextColor);
    engine::GameObject& pagesObject = ui.Fill("Pages", root);
    auto& pages = pagesObject.AddComponent<Assets::Scripts::Pages::PageManager>();
    auto& menu = root.AddComponent<M::SelectLanguageMenu>();
    // The click handlers run long after this function has returned, so they capture pointers to
    // the components by value.
    M::SelectLanguageMenu* language = &menu;
    const auto& locales = Runtime().Context().localization.AvailableLocales();
    engine::GameObject* page = nullptr;
    for (size_t i = 0; i < locales.size(); ++i) {
        // With seven locales the slots run 0, 1, 2, 0, 1, 2, 0, which makes pages of three, three
        // and one. The first locale has slot 0, so the page pointer is set before its first use.
        const int slot = static_cast<int>(i) % kButtonsPerPage;
        if (slot == 0) {
            page = &ui.Fill("Page " + std::to_string(pages.pages.size() + 1), pagesObject);
            pages.pages.emplace_back(&page->AddComponent<Assets::Scripts::Pages::Page>());
        }
        // Each button in a holder of its own: its page is the holder's parent.
        engine::GameObject& holder = ui.Fill(locales[i].code, *page);
        auto& locale = holder.AddComponent<M::LocaleButtonComponent>();
        locale.localeCode = locales[i].code;
        M::LocaleButtonComponent* chosen = &locale;
        // The empty key keeps Button from adding a localised label; the language's own name is
        // added as plain text below.
        engine::Button& button = ui.Button(
            "Language", holder, "LanguageButton", "",
            [language, chosen] { language->SetLanguage(*chosen); }, slot);
        // A language's name is written in that language, so in its own font
        // whichever language is selected.
        engine::Text& name = ui.Plain("Name", button.GetGameObject(), "LanguageLabel",
                                      locales[i].name, ui.Config().fontSize);
        // The font event is switched off before the font is set, so that it does not put the
        // selected language's font back. This relies on the kit's texts carrying such an event.
        name.GetGameObject().GetComponent<L10n::LocalizeFontEvent>()->SetEnabled(false);
        name.SetFont(Runtime().Context().localization.FontFor(locales[i].code));
        locale.button = button;
        menu.languageButtons.emplace_back(&locale);
    }
    // Neither arrow gets a click handler here; the page manager receives the buttons instead.
    pages.previousPageButton =
        ui.IconButton("Previous Page", root, "PagePrevious", "Menus_ArrowLeft", "PageArrow", {});
    pages.nextPageButton =
        ui.IconButton("Next Page", root, "PageNext", "Menus_ArrowRight", "PageArrow", {});
    // Three locales or fewer fit on one page, so both arrows are hidden; a fourth locale brings
    // them back.
    if (pages.pages.size() < 2) {
        pages.previousPageButton->GetGameObject().SetActive(false);
        pages.nextPageButton->GetGameObject().SetActive(false);
    }
    ui.Button("Confirm", root, "LanguageConfirm", "Confirm",
              [language] { language->ConfirmLanguageSelection(); });
    // The panel hangs from the canvas and not from the root, so it can show even while the root is
    // inactive.
    engine::Image& loading = ui.Image("Loading Panel", Canvas(), "LoadingPanel");
    ui.Label("Text", loading.GetGameObject(), "LoadingPanelText", "Loading",
             ui.Config().titleFontSize)
        .SetColor(ui.Config().lightTextColor);
    menu.pageManager = pages;
    menu.gameSessionSO = Runtime().Session();
    menu.sceneLoader = Loader();
    menu.loadingMenu = loading.GetGameObject();
}

}  // namespace scenes
