/*
 * Makes the prefabs of the main menu screens that are built on demand. Each public method returns
 * an engine::Prefab whose closure holds a copy of the MainMenuTemplates object, so nothing is
 * created until the prefab is run with a scene and a parent. The closure then makes its own
 * MenuWidgets for that scene, lays a full-size root under the parent, adds the menu component, and
 * fills the component's fields with widgets, save data and factories. Smaller prefabs for rows,
 * pages and blanks travel the same way, stored in the fields of the menu that uses them.
 */
#include "scenes/menus/MainMenuTemplates.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/menus/MenuAssets.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/Buttons/FullScreenButton.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Dropdowns/SetQualitySettingsGUIDropdown.h"
#include "ui/Dropdowns/SetScreenResolutionGUIDropdown.h"
#include "ui/Dropdowns/ToggleFPSCounterGUIDropdown.h"
#include "ui/Menus/AchievementsMenu.h"
#include "ui/Menus/BasePrizeTypeMenu.h"
#include "ui/Menus/CharacterPrizesMenu.h"
#include "ui/Menus/GUIAchievement.h"
#include "ui/Menus/GameModeInfoMenu.h"
#include "ui/Menus/ItemPackPrizesMenu.h"
#include "ui/Menus/LockedMessage.h"
#include "ui/Menus/NPCPrizesMenu.h"
#include "ui/Menus/PrivacyPolicyMenu.h"
#include "ui/Menus/PrizePage.h"
#include "ui/Menus/PrizeTypePagesManager.h"
#include "ui/Menus/QuitMenu.h"
#include "ui/Menus/RateGameMenu.h"
#include "ui/Menus/SelectLevelButton.h"
#include "ui/Menus/SelectLevelMenu.h"
#include "ui/Menus/ShoppingCartPrizesMenu.h"
#include "ui/Menus/SupermarketPrizesMenu.h"
#include "ui/Menus/VideoSettingsMenu.h"
#include "ui/Pages/Page.h"
#include "ui/Pages/PageManager.h"

namespace scenes {

namespace M = Assets::Scripts::Menus;
namespace S = Assets::Scripts;
using Id = M::MainMenuSceneMenuId;
using Align = engine::Text::Alignment;

namespace {

// The menu's title on the banner at the top.
engine::Text& Title(MenuWidgets& ui, engine::GameObject& root, const std::string& key) {
    // The text is a child of the banner, so its layout is relative to the banner and not to the
    // menu root. Label takes a text key, unlike Plain, which is used here for text that a
    // component fills in later. Only the level list keeps the returned text; the other menus leave
    // the title as it is built.
    engine::Image& banner = ui.Themed("Title", root, "MenuTitle");
    engine::Text& text =
        ui.Label("Text", banner.GetGameObject(), "MenuTitleText", key, ui.Config().titleFontSize);
    text.SetColor(ui.Config().lightTextColor);
    return text;
}

// Previous and next buttons on both sides of a paged panel.
template <class Pages>
void PageButtons(MenuWidgets& ui, engine::GameObject& root, Pages& pages,
                 const std::string& previousLayout, const std::string& nextLayout) {
    // A template because two unrelated managers use it, PageManager and PrizeTypePagesManager; it
    // needs just the two pointer fields set here. The empty last argument means that no click
    // handler is given, so the page manager that receives the pointers has to supply the action.
    // The buttons hang under the same root as the manager, so the pointers live as long as the
    // menu does.
    pages.previousPageButton =
        &ui.IconButton("Previous Page", root, previousLayout, "Menus_ArrowLeft", "PageArrow", {});
    pages.nextPageButton =
        &ui.IconButton("Next Page", root, nextLayout, "Menus_ArrowRight", "PageArrow", {});
}

// The closure keeps a reference to the runtime, so the runtime must outlive the prefab and every
// copy of it.
engine::Prefab PagePrefab(GameRuntime& runtime) {
    // The parent is dereferenced at once, here and in the other prefabs, so a prefab of this file
    // has to be run with a parent.
    return engine::Prefab(
        [&runtime](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            MenuWidgets ui(runtime, scene);
            engine::GameObject& page = ui.Fill("Page", *parent);
            page.AddComponent<S::Pages::Page>();
            return page;
        });
}

// An empty place of a row, so that the last page keeps its layout.
engine::Prefab BlankPrefab(GameRuntime& runtime, std::string layout) {
    // The layout name is captured by value, because the prefab is run long after this call and its
    // parameter are gone.
    return engine::Prefab([&runtime, layout](engine::Scene& scene,
                                             engine::GameObject* parent) -> engine::GameObject& {
        MenuWidgets ui(runtime, scene);
        // The number of children already under the parent is the slot of the new one. On a page
        // that holds five buttons the count is 5, so the blank takes slot 5, right after slots 0
        // to 4.
        return ui.Kit().Element("Blank", *parent, layout,
                                static_cast<int>(parent->Children().size()));
    });
}

engine::GameObject& MenuRoot(MenuWidgets& ui, engine::GameObject& parent, const std::string& name) {
    return ui.Fill(name, parent);
}

}  // namespace

engine::Prefab MainMenuTemplates::GameModeInfoMenu() const {
    // The closure captures a copy and not the this pointer, since the prefab can be run after the
    // MainMenuTemplates object is destroyed. The copy is only two pointers, so the runtime and the
    // asset holder themselves must still exist when the prefab runs. The methods below do the same
    // for the same reason.
    const MainMenuTemplates self = *this;
    return engine::Prefab([self](engine::Scene& scene,
                                 engine::GameObject* parent) -> engine::GameObject& {
        MenuWidgets ui(*self.runtime_, scene);
        engine::GameObject& root = MenuRoot(ui, *parent, "Game Mode Info");
        auto& menu = root.AddComponent<M::GameModeInfoMenu>();
        menu.id = Id::GameModeInfo;
        // The writer is made when the prefab runs, so each opened menu gets the result of its own
        // MakeSaveWriter call.
        menu.SetSavedDataWriter(self.runtime_->MakeSaveWriter());
        engine::Image& panel = ui.Themed("Panel", root, "InfoPanel");
        engine::GameObject& box = panel.GetGameObject();
        box.AddComponent<engine::CanvasGroup>();
        box.AddComponent<S::Canvas::OnClickDisableCanvasGroup>();
        menu.iconHolder = ui.Image("Icon", box, "InfoIcon");
        menu.title =
            ui.Plain("Title", box, "InfoTitle", "", ui.Config().titleFontSize, Align::MiddleLeft);
        menu.info = ui.Plain("Info", box, "InfoText", "", ui.Config().fontSize, Align::UpperLeft);
        // The click handlers hold this plain pointer. The buttons are descendants of the object
        // that carries the menu component, so the handlers go away together with the menu they
        // call.
        M::GameModeInfoMenu* info = &menu;
        ui.LockingButton(
            "Play", box, "InfoButton", "PlayContinue",
            [info] { info->OnPlayContinueButtonClicked(); }, 0);
        ui.Button(
            "Levels", box, "InfoButton", "LevelList", [info] { info->OpenSelectLevelMenu(); }, 1);
        menu.savedDataScriptableObject = self.runtime_->SavedData();
        menu.gameModeIconFactory = self.assets_->gameModeIcons;
        menu.levelDataSO = self.runtime_->LevelData();
        // This makes only the prefab of the level list; its objects are created when that prefab
        // is run. The copy in self makes the call possible here, after the original templates
        // object may be gone.
        menu.selectLevelMenuPrefab = self.SelectLevelMenu();
        return root;
    });
}

engine::Prefab MainMenuTemplates::SelectLevelMenu() const {
    const MainMenuTemplates self = *this;
    // Capturing this reference by reference in the closures below binds them to the runtime object
    // itself and not to the local name, so it stays usable after the method has returned.
    GameRuntime& runtime = *runtime_;
    auto button = engine::Prefab([self](engine::Scene& scene,
                                        engine::GameObject* parent) -> engine::GameObject& {
        MenuWidgets ui(*self.runtime_, scene);
        // Counted before the new object is created, as the object would otherwise count itself.
        // The first button of a page gets slot 0 and the second slot 1.
        const int index = static_cast<int>(parent->Children().size());
        engine::Image& image = ui.Themed("Level", *parent, "LevelButton", index);
        engine::GameObject& object = image.GetGameObject();
        auto& clickable = object.AddComponent<S::Buttons::OnClickDisableButton>();
        clickable.SetTargetGraphic(&image);
        auto& level = object.AddComponent<M::SelectLevelButton>();
        level.button = clickable;
        // The number is drawn larger than any title: with a title size of 40 it would be 64. It
        // starts empty, like the name, because one template serves every level.
        level.levelNumberText =
            ui.Plain("Number", object, "LevelNumber", "", ui.Config().titleFontSize * 1.6f);
        level.levelNameText = ui.Plain("Name", object, "LevelName", "", ui.Config().fontSize);
        engine::Image& lock = ui.Image("Lock", object, "LevelLock");
        // The lock starts hidden, so a level looks open until its SelectLevelButton component
        // shows the icon through lockedIcon.
        lock.GetGameObject().SetActive(false);
        level.lockedIcon = lock;
        // An element without a picture that only marks where the stars go. The factory on the next
        // line holds one prefab per rating, filled by MenuAssets::Fill, which therefore has to run
        // before this prefab does.
        level.starRatingAchievedPlacholder = ui.Kit().Element("Stars Here", object, "LevelStars");
        level.starRatingIconFactory = self.assets_->starRatingIcons;
        return object;
    });
    // The button prefab is captured by value, so the level list carries it along and does not
    // depend on the local variable above.
    return engine::Prefab([self, button, &runtime](
                              engine::Scene& scene,
                              engine::GameObject* parent) -> engine::GameObject& {
        MenuWidgets ui(*self.runtime_, scene);
        engine::GameObject& root = MenuRoot(ui, *parent, "Select Level");
        auto& menu = root.AddComponent<M::SelectLevelMenu>();
        menu.id = Id::SelectLevel;
        menu.SetSavedDataWriter(self.runtime_->MakeSaveWriter());
        // The title is built with the Timer key, whichever mode is opened, and the text is kept in
        // the menu so that it can be changed afterwards.
        menu.title = Title(ui, root, "Timer");
        menu.progress = ui.Plain("Progress", root, "LevelProgress", "", ui.Config().fontSize);
        menu.progress->SetColor(ui.Config().lightTextColor);
        // The canvas group sits on this inner panel and not on the root. The pages are under the
        // panel, while the title, the progress text and the arrows are children of the root, so
        // what is done to the group does not reach them.
        engine::GameObject& panel = ui.Fill("Levels", root);
        panel.AddComponent<engine::CanvasGroup>();
        menu.onClickDisableCanvasGroup = panel.AddComponent<S::Canvas::OnClickDisableCanvasGroup>();
        engine::GameObject& pagesObject = ui.Kit().Element("Pages", panel, "Pages");
        auto& pages = pagesObject.AddComponent<S::Pages::PageManager>();
        PageButtons(ui, root, pages, "PagePrevious", "PageNext");
        menu.pagesManager = pages;
        menu.levelDataSO = self.runtime_->LevelData();
        menu.pagePrefab = PagePrefab(runtime);
        menu.selectLevelButtonPrefab = button;
        // The blank uses the same layout name as the real level button. Both take their slot from
        // the child count, so buttons and blanks share one grid; a changed layout name has to be
        // changed in both places.
        menu.blankPrefab = BlankPrefab(runtime, "LevelButton");
        return root;
    });
}

engine::Prefab MainMenuTemplates::AchievementsMenu() const {
    const MainMenuTemplates self = *this;
    GameRuntime& runtime = *runtime_;
    // The row needs nothing from the asset holder, so it captures the runtime alone and no copy of
    // the templates.
    auto row = engine::Prefab(
        [&runtime](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            MenuWidgets ui(runtime, scene);
            // As with the level buttons, the slot is the count of rows already on the page, taken
            // before this row is added.
            const int index = static_cast<int>(parent->Children().size());
            engine::Image& image = ui.Themed("Achievement", *parent, "AchievementRow", index);
            engine::GameObject& object = image.GetGameObject();
            auto& achievement = object.AddComponent<M::GUIAchievement>();
            engine::Image& medal = ui.Image("Medal", object, "AchievementNumber");
            // The number is a child of the medal picture, so it is laid out within the medal; the
            // other two texts are laid out within the row.
            achievement.numberText =
                ui.Plain("Number", medal.GetGameObject(), "ButtonLabel", "", ui.Config().fontSize);
            achievement.descriptionText = ui.Plain("Description", object, "AchievementText", "",
                                                   ui.Config().smallFontSize, Align::MiddleLeft);
            achievement.progressText = ui.Plain("Progress", object, "AchievementProgress", "",
                                                ui.Config().fontSize, Align::MiddleRight);
            return object;
        });
    return engine::Prefab([self, row, &runtime](engine::Scene& scene,
                                                engine::GameObject* parent) -> engine::GameObject& {
        MenuWidgets ui(runtime, scene);
        engine::GameObject& root = MenuRoot(ui, *parent, "Achievements");
        auto& menu = root.AddComponent<M::AchievementsMenu>();
        menu.id = Id::Achievements;
        Title(ui, root, "Achievements");
        menu.progressText = ui.Plain("Completed", root, "LevelProgress", "", ui.Config().fontSize);
        menu.progressText->SetColor(ui.Config().lightTextColor);
        engine::GameObject& pagesObject = ui.Kit().Element("Pages", root, "Pages");
        auto& pages = pagesObject.AddComponent<S::Pages::PageManager>();
        PageButtons(ui, root, pages, "PagePrevious", "PageNext");
        menu.pagesManager = pages;
        // The table comes from MenuAssets::Fill. When its file could not be loaded there, this is
        // the table as it was constructed.
        menu.achievementDataSO = self.assets_->achievements;
        menu.guiAchievementPrefab = row;
        menu.pagePrefab = PagePrefab(runtime);
        // Blanks share the layout of the achievement rows, so that a blank takes exactly the place
        // a row would have had.
        menu.blankPrefab = BlankPrefab(runtime, "AchievementRow");
        return root;
    });
}

engine::Prefab MainMenuTemplates::PrizeTypeMenu(S::SavedData::PrizeTypeEnum type) const {
    const MainMenuTemplates self = *this;
    return engine::Prefab([self, type](engine::Scene& scene,
                                       engine::GameObject* parent) -> engine::GameObject& {
        GameRuntime& runtime = *self.runtime_;
        MenuWidgets ui(runtime, scene);
        engine::GameObject& root =
            MenuRoot(ui, *parent, std::string("Prizes ") + S::SavedData::ToString(type));
        // Each branch below assigns this pointer, so the shared set-up after them can use it
        // without a check. The last branch has no test of its own: a prize type added to the enum
        // would get the NPC menu until it has a branch here.
        M::BasePrizeTypeMenu* menu = nullptr;
        if (type == S::SavedData::PrizeTypeEnum::Supermarket) {
            auto& supermarket = root.AddComponent<M::SupermarketPrizesMenu>();
            // Only the supermarket menu gets the theme data, which is why its component is held by
            // its own type before it is stored as the base type.
            supermarket.uiThemeDataScriptableObject = runtime.UITheme();
            menu = &supermarket;
        } else if (type == S::SavedData::PrizeTypeEnum::Character) {
            menu = &root.AddComponent<M::CharacterPrizesMenu>();
        } else if (type == S::SavedData::PrizeTypeEnum::ShoppingCart) {
            menu = &root.AddComponent<M::ShoppingCartPrizesMenu>();
        } else if (type == S::SavedData::PrizeTypeEnum::Items) {
            menu = &root.AddComponent<M::ItemPackPrizesMenu>();
        } else {
            menu = &root.AddComponent<M::NPCPrizesMenu>();
        }
        // The id is found by adding the type's number to CharacterPrizes: a type with the value 2
        // gets the id two places after it. This needs the prize menu ids to be consecutive and in
        // the order of PrizeTypeEnum, with the character type at 0. Reordering either enum breaks
        // the link between menu and id.
        menu->id = static_cast<Id>(static_cast<int>(Id::CharacterPrizes) + static_cast<int>(type));
        menu->SetSavedDataWriter(runtime.MakeSaveWriter());
        menu->prizeType = type;
        // The text key is put together from the type's name, so a new prize type also needs a text
        // under "PrizeType" followed by that name.
        Title(ui, root, std::string("PrizeType") + S::SavedData::ToString(type));
        engine::Image& panel = ui.Themed("Panel", root, "PrizePanel");
        engine::GameObject& box = panel.GetGameObject();
        menu->prizePanel = panel;
        menu->prizeImage = ui.Image("Picture", box, "PrizePicture");
        // The name and the lock stand on a plate of their own: with the live
        // supermarket behind them the panel is off, and text over the shop is hard to read.
        ui.Image("Name Plate", box, "PrizeNamePlate");
        // Created after the plate, because later siblings are drawn over earlier ones; the other
        // way round the plate would cover the name and the lock text.
        menu->prizeNameText = ui.Plain("Name", box, "PrizeName", "", ui.Config().fontSize * 1.3f);
        engine::Text& locked =
            ui.Label("Locked", box, "PrizeLocked", "PrizeLocked", ui.Config().smallFontSize);
        auto& message = locked.GetGameObject().AddComponent<M::LockedMessage>();
        // Label puts the localization component on the text's own object, so it can be fetched
        // from there. LockedMessage gets that component and not the text, which lets it work with
        // text keys.
        message.message = locked.GetGameObject().GetComponent<engine::LocalizeStringEvent>();
        menu->lockedMessage = message;
        menu->selectPrizeButton = ui.Button("Select", box, "PrizeSelect", "SelectPrize", {});
        // The pages carry no widgets. The menu has one picture, one name and one select button,
        // and each page only says which prize they stand for.
        engine::GameObject& pagesObject = ui.Fill("Pages", box);
        auto& pages = pagesObject.AddComponent<M::PrizeTypePagesManager>();
        pages.pageNumberText =
            ui.Plain("Page Number", root, "PageCounter", "", ui.Config().fontSize);
        pages.pageNumberText->SetColor(ui.Config().lightTextColor);
        // The arrows are children of the root, outside the prize box, although the manager they
        // belong to is inside it.
        PageButtons(ui, root, pages, "PrizePrevious", "PrizeNext");
        // One page is made for each prize of this type, in the order of the table. With ten prizes
        // of which four match, the list holds four pages; with no match it stays empty.
        for (const S::Prizes::PrizeDataModel& prize : runtime.PrizeData().Data()) {
            if (prize.PrizeType != type) {
                continue;
            }
            engine::GameObject& object = ui.Fill(S::SavedData::ToString(prize.Id), pagesObject);
            auto& page = object.AddComponent<M::PrizePage>();
            page.prizeId = prize.Id;
            // The page points back to the menu that owns the shared widgets, so the menu component
            // has to exist before this loop.
            page.basePrizeTypeMenu = *menu;
            page.levelDataSO = runtime.LevelData();
            page.savedDataScriptableObject = runtime.SavedData();
            page.prizeDataModelScriptableObject = runtime.PrizeData();
            // The list holds pointers to components on children of the manager's own object. Its
            // order is the order in which the arrows can step through the prizes, so it must stay
            // that of the loop.
            pages.pages.emplace_back(&page);
        }
        menu->pagesManager = pages;
        menu->savedDataScriptableObject = runtime.SavedData();
        menu->prizeSpriteFactory = self.assets_->prizePictures;
        return root;
    });
}

engine::Prefab MainMenuTemplates::QuitMenu() const {
    const MainMenuTemplates self = *this;
    return engine::Prefab(
        [self](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            MenuWidgets ui(*self.runtime_, scene);
            engine::GameObject& root = MenuRoot(ui, *parent, "Quit");
            auto& menu = root.AddComponent<M::QuitMenu>();
            menu.id = Id::Quit;
            Title(ui, root, "Quit");
            engine::Image& panel = ui.Themed("Panel", root, "ConfirmPanel");
            engine::GameObject& box = panel.GetGameObject();
            ui.Label("Question", box, "ConfirmText", "QuitQuestion", ui.Config().fontSize);
            // Copied into both handlers, which outlive this function; the menu component is on the
            // root above the two buttons.
            M::QuitMenu* quit = &menu;
            // The last argument is the slot within the shared ConfirmButton layout: 0 for yes here
            // and 1 for no below.
            ui.Button(
                "Yes", box, "ConfirmButton", "Yes", [quit] { quit->QuitGame(); }, 0);
            ui.Button(
                "No", box, "ConfirmButton", "No", [quit] { quit->DoNotQuit(); }, 1);
            return root;
        });
}

engine::Prefab MainMenuTemplates::PrivacyPolicyMenu() const {
    const MainMenuTemplates self = *this;
    return engine::Prefab(
        [self](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            MenuWidgets ui(*self.runtime_, scene);
            engine::GameObject& root = MenuRoot(ui, *parent, "Privacy Policy");
            auto& menu = root.AddComponent<M::PrivacyPolicyMenu>();
            menu.id = Id::PrivacyPolicy;
            Title(ui, root, "PrivacyPolicy");
            engine::Image& panel = ui.Themed("Panel", root, "ConfirmPanel");
            engine::GameObject& box = panel.GetGameObject();
            ui.Label("Summary", box, "ConfirmText", "PrivacyPolicyInfo", ui.Config().smallFontSize);
            // No handler is passed; the button is handed to the menu component, together with the
            // links from the content, and what a click does is left to that component.
            menu.viewPrivacyPolicyButton =
                ui.Button("View", box, "PrizeSelect", "ViewPrivacyPolicy", {});
            menu.links = self.runtime_->Content().Links();
            return root;
        });
}

engine::Prefab MainMenuTemplates::RateGameMenu() const {
    const MainMenuTemplates self = *this;
    return engine::Prefab(
        [self](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            MenuWidgets ui(*self.runtime_, scene);
            engine::GameObject& root = MenuRoot(ui, *parent, "Rate Game");
            auto& menu = root.AddComponent<M::RateGameMenu>();
            menu.id = Id::RateGame;
            Title(ui, root, "RateGame");
            engine::Image& panel = ui.Themed("Panel", root, "ConfirmPanel");
            engine::GameObject& box = panel.GetGameObject();
            ui.Label("Question", box, "ConfirmText", "RateGameQuestion", ui.Config().smallFontSize);
            // Wired like the privacy policy button: an empty handler here, with the button and the
            // links given to the component.
            menu.rateButton = ui.Button("Rate", box, "PrizeSelect", "RateGameButton", {});
            menu.links = self.runtime_->Content().Links();
            return root;
        });
}

engine::Prefab MainMenuTemplates::VideoSettingsMenu() const {
    const MainMenuTemplates self = *this;
    return engine::Prefab(
        [self](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            MenuWidgets ui(*self.runtime_, scene);
            engine::GameObject& root = MenuRoot(ui, *parent, "Video Settings");
            auto& menu = root.AddComponent<M::VideoSettingsMenu>();
            menu.id = Id::VideoSettingsMenu;
            Title(ui, root, "Video");
            engine::Image& panel = ui.Themed("Panel", root, "SettingsPanel");
            engine::GameObject& box = panel.GetGameObject();
            // Shared by the calls of the lambda below, which raises it once per line. The order of
            // the calls is thus the order on the panel: quality 0, frame counter 1, window size 2,
            // full screen 3. A line inserted between them moves the later ones down by itself.
            int row = 0;
            // Captures by reference, which is fine only because it is called within this closure
            // and never stored.
            const auto line = [&](const std::string& name,
                                  const std::string& key) -> engine::GameObject& {
                engine::GameObject& object = ui.Kit().Element(name, box, "SettingRow", row++);
                ui.Label("Label", object, "SettingLabel", key, ui.Config().smallFontSize,
                         Align::MiddleLeft);
                return object;
            };
            engine::GameObject& quality = line("Quality", "Quality");
            // This component is reached only through its line object. The frame counter and window
            // size components are also stored in the menu, which needs to get at them.
            quality.AddComponent<S::Dropdowns::SetQualitySettingsGUIDropdown>().dropdown =
                ui.Dropdown("Choice", quality, "SettingControl");
            engine::GameObject& counter = line("Frame Counter", "FrameCounter");
            auto& fps = counter.AddComponent<S::Dropdowns::ToggleFPSCounterGUIDropdown>();
            fps.dropdown = ui.Dropdown("Choice", counter, "SettingControl");
            menu.toggleFPSCounterGUIDropdown = fps;
            engine::GameObject& size = line("Window Size", "WindowSize");
            auto& sizes = size.AddComponent<S::Dropdowns::SetScreenResolutionGUIDropdown>();
            sizes.dropdown = ui.Dropdown("Choice", size, "SettingControl");
            menu.setScreenResolutionGUIDropdown = &sizes;
            engine::GameObject& full = line("Full Screen", "FullScreen");
            // The switch is created with the OFF key as its first text, before the full screen
            // state has been looked at.
            engine::Button& button = ui.Button("Switch", full, "SettingControl", "OFF", {});
            auto& fullScreen = button.GetGameObject().AddComponent<S::Buttons::FullScreenButton>();
            // The label was created by Button as a child, so it is searched for among the
            // children. The result is dereferenced without a check, so the button must have been
            // given a text key, as it is above.
            fullScreen.label =
                *button.GetGameObject().GetComponentInChildren<engine::LocalizeStringEvent>();
            return root;
        });
}

}  // namespace scenes
