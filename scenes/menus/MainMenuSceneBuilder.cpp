/*
 * Builds the main menu on one canvas: a manager, a tab bar, four full-size menu screens and a
 * loading panel, with an optional live preview scene behind them. BuildMenus creates the shared
 * objects first and keeps them in members, and the methods for the individual screens read those
 * members, so the order of its calls matters. Each screen is a component that gets its links here
 * and is then added to the manager's cached menus. Click handlers hold plain pointers to these
 * components and forward to them.
 */
#include "scenes/menus/MainMenuSceneBuilder.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/AheadInterface.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/level/StateAnimator.h"
#include "scenes/menus/MainMenuTemplates.h"
#include "scenes/menus/MenuAssets.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/preview/PreviewBuilder.h"
#include "scenes/preview/PreviewMap.h"
#include "ui/Buttons/HideHelpMessagesButton.h"
#include "ui/Buttons/PressAnimation.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/FPS/FPSCounterManager.h"
#include "ui/Menus/MainMenuBackNavigation.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/PlayMenu.h"
#include "ui/Menus/PrizesMainMenu.h"
#include "ui/Menus/SelectGameModeButton.h"
#include "ui/Menus/SelectGameModeMenu.h"
#include "ui/Menus/SettingsMenu.h"
#include "ui/Sliders/VolumeSlider.h"

namespace scenes {

namespace B = Assets::Scripts::Buttons;
namespace M = Assets::Scripts::Menus;
namespace S = Assets::Scripts;
using Id = M::MainMenuSceneMenuId;
using Align = engine::Text::Alignment;

namespace {
// Sets how many highlight states are made. It must match the number of tabs added in BuildTabBar,
// or a tab would have no highlight state of its own.
constexpr std::size_t kTabCount = 5;
}  // namespace

MainMenuSceneBuilder::MainMenuSceneBuilder(GameRuntime& runtime) : MenuSceneBuilder(runtime) {}

// Defined here, where the types behind templates_ and preview_ are complete, as their owning
// pointers need that to destroy them.
MainMenuSceneBuilder::~MainMenuSceneBuilder() = default;

// Returns false when the preview map can't be read, which leaves preview_ empty; the prizes screen
// checks for that. To reach that screen, the preview has to be built before BuildMenus runs.
bool MainMenuSceneBuilder::BuildLiveBackdrop() {
    const std::string path = PreviewMapReader::PathOf(Runtime().Settings().contentDir.string());
    PreviewMapResult result = PreviewMapReader::Read(path);
    if (!result.preview) {
        engine::Log::Error("MainMenu : no live preview, the still picture stands in: " +
                           result.error);
        return false;
    }
    preview_ =
        std::make_unique<PreviewParts>(PreviewBuilder(Runtime(), *result.preview, Scene()).Build());
    return true;
}

void MainMenuSceneBuilder::BuildMenus() {
    // Created before anything else, because the manager, the tab bar and most of the screens take
    // their prefabs from it.
    templates_ = std::make_unique<MainMenuTemplates>(Runtime(), Assets());
    MenuWidgets& ui = Widgets();
    engine::GameObject& background = ui.Image("Background", Canvas(), "Dim").GetGameObject();
    menus_ = &ui.Fill("Menu Screens", Canvas());
    manager_ = &Canvas().AddComponent<M::MainMenuSceneMenuManager>();
    manager_->audioManager = Audio();
    manager_->gameSessionSO = Runtime().Session();
    manager_->savedDataScriptableObject = Runtime().SavedData();
    manager_->background = background;
    manager_->canvas = Canvas();
    manager_->sceneLoader = &Loader();
    manager_->menuScreens = menus_;
    manager_->rateGameMenuPrefab = templates_->RateGameMenu();
    // Made before the screens because two of them store a reference to it, although it belongs in
    // front of them.
    engine::Image& loading = ui.Image("Loading Panel", Canvas(), "LoadingPanel");
    ui.Label("Text", loading.GetGameObject(), "LoadingPanelText", "Loading",
             ui.Config().titleFontSize)
        .SetColor(ui.Config().lightTextColor);
    loadingMenu_ = &loading.GetGameObject();
    // The tab bar comes before the screens, since the game mode, prizes and settings screens
    // dereference tabs_. It needs manager_ and templates_ itself, so it can't move further up.
    BuildTabBar();
    BuildPlayMenu();
    BuildSelectGameModeMenu();
    BuildPrizesMainMenu();
    BuildSettingsMenu();
    // Has to follow BuildSettingsMenu, which is where settings_ gets its value.
    auto& back = Canvas().AddComponent<M::MainMenuBackNavigation>();
    back.navigator = Navigator();
    back.menuManager = *manager_;
    back.tabs = *tabs_;
    back.settingsMenu = *settings_;
    // The tab bar was added to the canvas after this panel and would be drawn over it. Moving the
    // panel to the end puts it in front again, and it stays hidden until something activates it.
    loadingMenu_->SetAsLastSibling();
    loadingMenu_->SetActive(false);
}

// Gives a screen its full-size root under the shared menu parent. An empty title key means no
// banner, which the play screen uses because it shows the logo instead.
engine::GameObject& MainMenuSceneBuilder::MenuRoot(const std::string& name,
                                                   const std::string& titleKey) {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = ui.Fill(name, *menus_);
    if (!titleKey.empty()) {
        engine::Image& banner = ui.Themed("Title", root, "MenuTitle");
        ui.Label("Text", banner.GetGameObject(), "MenuTitleText", titleKey,
                 ui.Config().titleFontSize)
            .SetColor(ui.Config().lightTextColor);
    }
    return root;
}

void MainMenuSceneBuilder::BuildTabBar() {
    MenuWidgets& ui = Widgets();
    engine::Image& bar = ui.Themed("Tab Bar", Canvas(), "TabBar");
    engine::GameObject& object = bar.GetGameObject();
    tabs_ = &object.AddComponent<M::MainMenuNavigationTabsManager>();
    tabs_->canvasGroup = object.AddComponent<engine::CanvasGroup>();
    // Behind the tab buttons, so the buttons stay in front of their highlight.
    BuildTabHighlight(object);
    // Appends each button to the tab list, so the order of the calls below is the order of the
    // tabs. The index passed in has to agree with it: the settings tab is the fifth call and has
    // index 4. The click handler is left empty, and the returned pointer fills the manager's named
    // field.
    const auto tab = [&](const std::string& name, const std::string& icon, int index) {
        engine::Button& button =
            ui.IconButton(name, object, "TabButton", icon, "TabIcon", {}, index);
        AddPressAnimation(button);
        tabs_->tabs.emplace_back(&button);
        return &button;
    };
    tabs_->openPlayMenuButton = tab("Play Tab", "Menus_TabPlay", 0);
    tabs_->openSelectGameModeMenuButton = tab("Game Modes Tab", "Menus_TabModes", 1);
    tabs_->openPrizesMainMenuButton = tab("Prizes Tab", "Menus_TabPrizes", 2);
    tabs_->openAchievementsMenuButton = tab("Achievements Tab", "Menus_TabAchievements", 3);
    tabs_->openSettingsMenuButton = tab("Settings Tab", "Menus_TabSettings", 4);
    tabs_->mainMenuSceneMenuManager = *manager_;
    tabs_->savedDataScriptableObject = Runtime().SavedData();
    tabs_->achievementsMenuPrefab = templates_->AchievementsMenu();
    // The tab manager and the menu manager refer to each other, so this second half of the link
    // waits until both exist.
    manager_->mainMenuNavigationTabsManager = *tabs_;
}

void MainMenuSceneBuilder::BuildTabHighlight(engine::GameObject& bar) {
    engine::Image& highlight = Widgets().Image("Tab Highlight", bar, "TabHighlight");
    // The highlight is only a picture, so it must not catch clicks meant for the tabs.
    highlight.SetRaycastTarget(false);
    // One state for no tab plus one for each tab index from 0 to 4, six in all. The animator
    // starts in the first, so no tab is lit until one is selected.
    std::vector<std::string> states = {M::TabsManager::noTabAnimationName};
    for (std::size_t i = 0; i < kTabCount; ++i) {
        states.push_back(M::TabsManager::SelectTabAnimationName(i));
    }
    engine::Animator& animator = StateAnimator(highlight.GetGameObject(), states, MenuPictures(),
                                               M::TabsManager::noTabAnimationName);
    animator.SetImage(&highlight);
    KeepFramesAhead(highlight.GetGameObject(), states);
    tabs_->highlightAnimator = &animator;
}

// The animator changes the picture on the button's own object, so it needs the Image found there.
// PressAnimation gets the button and the animator, and the frames of its single state are
// registered ahead as well.
void MainMenuSceneBuilder::AddPressAnimation(engine::Button& button) {
    engine::GameObject& object = button.GetGameObject();
    engine::Animator& animator =
        StateAnimator(object, {B::PressAnimation::pressAnimationName}, MenuPictures());
    animator.SetImage(object.GetComponent<engine::Image>());
    KeepFramesAhead(object, {B::PressAnimation::pressAnimationName});
    auto& press = object.AddComponent<B::PressAnimation>();
    press.button = button;
    press.animator = animator;
}

// A tab's highlight and press play their first frames as the tab is clicked.
void MainMenuSceneBuilder::KeepFramesAhead(engine::GameObject& object,
                                           const std::vector<std::string>& states) {
    auto& ahead = object.AddComponent<engine::AheadInterface>();
    for (const std::string& state : states) {
        // A state the controller doesn't know is skipped and adds no frames. The frames of all the
        // given states end up in one list on the object.
        if (const engine::AnimationClip* clip = MenuPictures()->FindState(state)) {
            ahead.alsoShown.insert(ahead.alsoShown.end(), clip->frames.begin(), clip->frames.end());
        }
    }
}

// Hands out a plain pointer to the controller of the menu sprite table. Callers don't own it and
// must not delete it.
const engine::AnimatorController* MainMenuSceneBuilder::MenuPictures() {
    GameContent& content = Runtime().Content();
    return content.SpriteTableAt(content.Menus().sprites).Controller().get();
}

void MainMenuSceneBuilder::BuildPlayMenu() {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = MenuRoot("Play Menu", "");
    auto& menu = root.AddComponent<M::PlayMenu>();
    menu.id = Id::PlayMenu;
    menu.menuManager = *manager_;
    menu.sceneLoader = Loader();
    menu.levelDataSO = Runtime().LevelData();
    engine::Image& logo = ui.Image("Logo", root, "Logo");
    ui.Label("Title", logo.GetGameObject(), "LogoText", "GameTitle",
             ui.Config().titleFontSize * 1.3f)
        .SetColor(ui.Config().lightTextColor);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<S::Canvas::OnClickDisableCanvasGroup>();
    // The handler captures this pointer by value. Capturing the local reference menu by reference
    // would tie the handler to a variable that ends with this method.
    M::PlayMenu* play = &menu;
    engine::Button& button = ui.LockingButton("Play", root, "PlayButton", "Play",
                                              [play] { play->OnPlayButtonClicked(); });
    // The label is made inside LockingButton, so its size is changed afterwards by finding the
    // Text below the button. This needs the button to have such a child, as the result is used
    // without a check.
    button.GetGameObject().GetComponentInChildren<engine::Text>()->SetFontSize(
        ui.Config().titleFontSize);
    // Each of the four screen methods ends with this step, which makes its menu known to the
    // manager. A new screen needs it too.
    manager_->cachedMenus.emplace_back(&menu);
}

void MainMenuSceneBuilder::BuildSelectGameModeMenu() {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = MenuRoot("Select Game Mode", "GameModes");
    auto& menu = root.AddComponent<M::SelectGameModeMenu>();
    menu.id = Id::SelectGameMode;
    menu.mainMenuSceneMenuManager = *manager_;
    menu.loadingMenu = *loadingMenu_;
    menu.mainMenuNavigationTabsManager = *tabs_;
    menu.sceneLoader = Loader();
    menu.gameModeInfoMenuPrefab = templates_->GameModeInfoMenu();
    // Here name is only the object's name, icon is a sprite name, and title and info are text
    // keys.
    struct Card {
        S::GameModes::GameMode mode;
        const char* name;
        const char* icon;
        const char* title;
        const char* info;
    };
    const Card cards[] = {
        {S::GameModes::GameMode::Timer, "Timer", "Hud_ClockIcon", "Timer", "TimerInfo"},
        {S::GameModes::GameMode::MoveCount, "Move Count", "Hud_MovesIcon", "MoveCount",
         "MoveCountInfo"}};
    M::SelectGameModeMenu* modes = &menu;
    // The bound is written out, so it has to grow with the array when a card is added.
    for (int i = 0; i < 2; ++i) {
        const Card& card = cards[i];
        // The mode is copied into the handler, because card refers to an array that is gone by the
        // time anyone clicks.
        auto open = [modes, mode = card.mode] { modes->OpenGameModeInfoMenu(mode); };
        // The button's own text key is empty, since the card carries a separate title and info
        // label below.
        engine::Button& button = ui.Button(card.name, root, "ModeCard", "", open, i);
        engine::GameObject& object = button.GetGameObject();
        object.AddComponent<M::SelectGameModeButton>().gameMode = card.mode;
        ui.Image("Icon", object, "ModeCardIcon").SetSprite(ui.Kit().Sprite(card.icon));
        ui.Label("Title", object, "ModeCardTitle", card.title, ui.Config().fontSize * 1.2f);
        ui.Label("Info", object, "ModeCardInfo", card.info, ui.Config().smallFontSize);
    }
    manager_->cachedMenus.emplace_back(&menu);
}

void MainMenuSceneBuilder::BuildPrizesMainMenu() {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = MenuRoot("Prizes", "Prizes");
    auto& menu = root.AddComponent<M::PrizesMainMenu>();
    // One click away from every tab: its first frame makes no picture.
    root.AddComponent<engine::AheadInterface>();
    menu.id = Id::PrizesMainMenu;
    menu.menuManager = *manager_;
    menu.mainMenuNavigationTabsManager = *tabs_;
    // Without a live preview these links keep their defaults, and the rest of the screen is built
    // just the same.
    if (preview_) {
        manager_->mainMenuPreview = preview_->mainMenuPreview;
        M::PrizePreview& live = menu.preview;
        live.cameraManager = preview_->cameraManager;
        live.mainMenuPreview = preview_->mainMenuPreview;
        live.previewItemPackCameraPositon = preview_->itemView;
        live.previewItemManager = preview_->itemManager;
        live.previewTilemapManager = preview_->tilemapManager;
        live.previewCharacterNPCManager = preview_->characterNPCManager;
        for (auto* others : preview_->remainingCharacterNPCManagers) {
            live.remainingCharacterNPCManagers.emplace_back(others);
        }
        live.previewNPCManager = preview_->npcManager;
        live.staticPreviewNPCManager = preview_->staticNPCManager;
    }
    M::PrizesMainMenu* prizes = &menu;
    // The loop turns 0 to 4 into prize types, so it depends on the enum having exactly these
    // values. A new type needs a higher bound here.
    for (int i = 0; i < 5; ++i) {
        const auto type = static_cast<S::SavedData::PrizeTypeEnum>(i);
        // This name is also part of two lookups below, the sprite "Menus_PrizeType" plus the name
        // and the text key "PrizeType" plus the name. Changing what ToString returns means
        // renaming those entries as well.
        const std::string name = S::SavedData::ToString(type);
        // Each type has its own prefab, stored under the type that the button's handler passes to
        // OpenPrizeTypeMenu.
        menu.prizeTypeMenuPrefabs[type] = templates_->PrizeTypeMenu(type);
        engine::Button& button = ui.Button(
            name, root, "PrizeTypeButton", "", [prizes, type] { prizes->OpenPrizeTypeMenu(type); },
            i);
        ui.Image("Icon", button.GetGameObject(), "PrizeTypeIcon")
            .SetSprite(ui.Kit().Sprite("Menus_PrizeType" + name));
        ui.Label("Label", button.GetGameObject(), "PrizeTypeLabel", "PrizeType" + name,
                 ui.Config().smallFontSize);
    }
    manager_->cachedMenus.emplace_back(&menu);
}

// Fills rows 0 and 1 of the settings box; the caller continues with row 2, so a row added here
// moves that one.
void MainMenuSceneBuilder::BuildSoundAndHelpSettings(engine::GameObject& box) {
    MenuWidgets& ui = Widgets();
    engine::GameObject& volumeRow = ui.Kit().Element("Volume", box, "SettingRow", 0);
    ui.Label("Label", volumeRow, "VolumeLabel", "Volume", ui.Config().smallFontSize,
             Align::MiddleLeft);
    engine::Slider& slider = ui.Slider("Slider", volumeRow, "SliderTrack");
    // Left blank here and handed to the VolumeSlider component as its text.
    engine::Text& percent =
        ui.Plain("Percent", volumeRow, "SettingValue", "", ui.Config().smallFontSize);
    auto& volume = slider.GetGameObject().AddComponent<S::Sliders::VolumeSlider>();
    volume.slider = slider;
    volume.volumeText = percent;
    volume.audioManager = Audio();
    engine::GameObject& helpRow = ui.Kit().Element("Help Messages", box, "SettingRow", 1);
    ui.Label("Label", helpRow, "SettingLabel", "HelpMessages", ui.Config().smallFontSize,
             Align::MiddleLeft);
    // The switch has no click handler of its own; the component added below gets the icon and the
    // two sprites for on and off.
    engine::Button& help = ui.Button("Switch", helpRow, "SettingControl", "", {});
    engine::Image& icon = ui.Image("Icon", help.GetGameObject(), "SettingIcon");
    auto& hide = help.GetGameObject().AddComponent<S::Buttons::HideHelpMessagesButton>();
    hide.icon = icon;
    hide.trueSprite = ui.Kit().Sprite("Menus_SwitchOn");
    hide.falseSprite = ui.Kit().Sprite("Menus_SwitchOff");
}

void MainMenuSceneBuilder::BuildSettingsMenu() {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = MenuRoot("Settings", "Settings");
    auto& menu = root.AddComponent<M::SettingsMenu>();
    // Kept for the back navigation, which BuildMenus sets up after this method.
    settings_ = &menu;
    menu.id = Id::Settings;
    menu.mainMenuSceneMenuManager = *manager_;
    menu.mainMenuNavigationTabsManager = *tabs_;
    menu.gameSessionSO = Runtime().Session();
    menu.sceneLoader = Loader();
    menu.links = Runtime().Content().Links();
    menu.privacyPolicyMenuPrefab = templates_->PrivacyPolicyMenu();
    menu.quitMenuPrefab = templates_->QuitMenu();
    menu.videoSettingsMenuPrefab = templates_->VideoSettingsMenu();
    menu.fpsCounterManager = FpsCounter();
    menu.loadingMenu = *loadingMenu_;
    engine::Image& panel = ui.Themed("Panel", root, "SettingsPanel");
    engine::GameObject& box = panel.GetGameObject();
    M::SettingsMenu* settings = &menu;
    BuildSoundAndHelpSettings(box);
    engine::GameObject& video = ui.Kit().Element("Picture", box, "SettingRow", 2);
    ui.Button("Button", video, "SettingWide", "Video",
              [settings] { settings->OpenVideoSettingsMenu(); });
    // The click is a std::function because each lambda has its own type, and the array needs one
    // type for all of them.
    struct Row {
        const char* name;
        const char* key;
        std::function<void()> click;
    };
    const Row rows[] = {
        {"Language", "Language", [settings] { settings->OpenLanguageSelectScene(); }},
        {"Credits", "Credits", [settings] { settings->OpenCreditsAttributionScene(); }},
        {"Privacy Policy", "PrivacyPolicy", [settings] { settings->OpenPrivacyPolicyMenu(); }},
        {"Quit", "Quit", [settings] { settings->OpenQuitMenu(); }},
    };
    // These rows use another layout entry and count from 0 again, so they don't clash with rows 0
    // to 2 built above.
    int index = 0;
    for (const Row& row : rows) {
        engine::GameObject& line = ui.Kit().Element(row.name, box, "SettingRowRight", index++);
        ui.Button("Button", line, "SettingWide", row.key, row.click);
    }
    manager_->cachedMenus.emplace_back(&menu);
}

}  // namespace scenes
