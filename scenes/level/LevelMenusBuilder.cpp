/*
 * Builds the canvas with a level's quit, win and lose menus and wires their buttons, texts and
 * managers together. Build makes the canvas and the menus manager first, because the later steps
 * hang their panels on that canvas and copy the manager's pointer into click handlers. Each menu
 * is a panel with a badge and star targets, and it ends by adding itself to the manager's cached
 * menus. The other managers are read from the shared level parts as they stand at that moment, so
 * the steps that make them must have run before.
 */
#include "scenes/level/LevelMenusBuilder.h"

#include "app/SceneLoading/LoadingScreen.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/GameState/GameStateMachine.h"
#include "scenes/GameRuntime.h"
#include "scenes/LoadingScreenBuilder.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/ShowOnState.h"
#include "scenes/level/StateAnimator.h"
#include "scenes/level/UiKit.h"
#include "ui/Buttons/ButtonClickBinding.h"
#include "ui/Buttons/OnClickDisableButton.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/FinalGameStateMenu.h"
#include "ui/Menus/InGameMenusManager.h"
#include "ui/Menus/LevelKeyboardControls.h"
#include "ui/Menus/LoseMenu.h"
#include "ui/Menus/QuitInGameMenu.h"
#include "ui/Menus/WinMenu.h"

namespace scenes {
namespace {

using Align = engine::Text::Alignment;
constexpr int kMenusSortOrder = 20;
// Best rating first, matching the rows from top to bottom in StarTargets. PlayerResult picks from
// it in reverse, so a change of order must be made in both.
constexpr const char* kStarRows[] = {"Hud_StarsThree", "Hud_StarsTwo", "Hud_StarsOne"};

}  // namespace

LevelMenusBuilder::LevelMenusBuilder(GameRuntime& runtime, engine::Scene& scene, LevelParts& parts)
    : runtime_(runtime),
      scene_(scene),
      parts_(parts),
      ui_(std::make_unique<UiKit>(runtime.Content(), scene)) {}

// Defined here because the header only declares UiKit, and the unique_ptr needs the complete type
// to delete it.
LevelMenusBuilder::~LevelMenusBuilder() = default;

void LevelMenusBuilder::Build() {
    canvas_ = &ui_->Canvas("In-Game Menus", kMenusSortOrder);
    engine::Image& dim = ui_->ImageElement("Background", *canvas_, "MenuBackground");
    // Published in the level parts before any menu is built: the menus, their buttons and the
    // keyboard controls all take the pointer from there.
    parts_.menusManager = &canvas_->AddComponent<S::Menus::InGameMenusManager>();
    parts_.menusManager->background = &dim.GetGameObject();
    parts_.menusManager->audioManager = parts_.audioManager;
    parts_.menusManager->gameSessionData = &runtime_.Session();
    BuildQuitMenu();
    BuildWinMenu();
    BuildLoseMenu();
    BuildLoadingScreen();
}

// The screen that slides in over the level when the menus load another scene.
void LevelMenusBuilder::BuildLoadingScreen() {
    // The scenes:: prefix picks the free function; without it the name would find this method
    // itself. The audio manager is dereferenced here, so it must already exist.
    parts_.menusManager->sceneLoader =
        &scenes::BuildLoadingScreen(runtime_, scene_, *parts_.audioManager);
}

// Hangs the panel on the canvas, so Build must have set canvas_. The caller adds its menu
// component to the object returned.
engine::GameObject& LevelMenusBuilder::Panel(const std::string& name, const std::string& badge) {
    engine::Image& panel = ui_->ImageElement(name, *canvas_, "MenuPanel");
    engine::Image& badgeImage = ui_->ImageElement("Badge", panel.GetGameObject(), "MenuBadge");
    badgeImage.SetSprite(ui_->Sprite(badge));
    return panel.GetGameObject();
}

void LevelMenusBuilder::StarTargets(engine::GameObject& panel, S::Menus::InGameMenu& menu) {
    // Pointers to the menu's own fields, in the order of kStarRows, let one loop fill all three.
    // Row 0 gives "Stars 3", the three-star picture and threeStarRatingText; row 2 gives "Stars 1"
    // and oneStarRatingText.
    engine::Ref<engine::Text>* texts[] = {&menu.threeStarRatingText, &menu.twoStarRatingText,
                                          &menu.oneStarRatingText};
    for (int row = 0; row < 3; ++row) {
        engine::Image& stars =
            ui_->ImageElement("Stars " + std::to_string(3 - row), panel, "StarTarget", row);
        stars.SetSprite(ui_->Sprite(kStarRows[row]));
        *texts[row] =
            &ui_->TextElement("Target " + std::to_string(3 - row), panel, "StarTargetText", "",
                              ui_->Config().fontSize, Align::MiddleLeft, row);
    }
    menu.gameModeManager = parts_.gameModeManager;
}

// A round button with an icon; rows are centred on the panel.
engine::Button& LevelMenusBuilder::MenuButton(engine::GameObject& row, const std::string& name,
                                              const std::string& icon, int index,
                                              std::function<void()> click, bool disableOnClick) {
    // The index shifts the button within the shared "MenuButton" layout: -1, 0 and 1 are the
    // places to the left, in the middle and to the right.
    engine::Image& image = ui_->ImageElement(name, row, "MenuButton", index);
    ui_->ImageElement("Icon", image.GetGameObject(), "MenuButtonIcon").SetSprite(ui_->Sprite(icon));
    // The flag decides which component is added. Callers that cast the result to
    // OnClickDisableButton must pass true, or the cast would be to a type the object does not
    // have.
    engine::Button& button =
        disableOnClick ? static_cast<engine::Button&>(
                             image.GetGameObject().AddComponent<S::Buttons::OnClickDisableButton>())
                       : ui_->ButtonOn(image.GetGameObject());
    button.SetTargetGraphic(&image);
    // The colours are changed in a local copy, so they take effect only once SetColors hands them
    // back.
    engine::Selectable::ColorBlock colors = button.Colors();
    colors.highlightedColor = ui_->Config().focusColor;
    button.SetColors(colors);
    auto& binding = image.GetGameObject().AddComponent<S::Buttons::ButtonClickBinding>();
    binding.button = &button;
    binding.onClick = std::move(click);
    return button;
}

// Both texts start empty and are reached later through the menu's fields. Only the info line
// wraps; the title stays on one line.
void LevelMenusBuilder::FinalTexts(engine::GameObject& panel, S::Menus::FinalGameStateMenu& menu) {
    menu.titleText = &ui_->TextElement("Title", panel, "MenuTitle", "", ui_->Config().titleFontSize,
                                       Align::MiddleCenter);
    menu.infoText = &ui_->TextElement("Info", panel, "MenuInfo", "", ui_->Config().smallFontSize,
                                      Align::MiddleCenter);
    menu.infoText->SetWrap(true);
}

void LevelMenusBuilder::BuildQuitMenu() {
    engine::GameObject& panel = Panel("Quit Menu", "Hud_QuitBadge");
    auto& menu = panel.AddComponent<S::Menus::QuitInGameMenu>();
    engine::Text& title = ui_->TextElement("Title", panel, "MenuTitle", "",
                                           ui_->Config().titleFontSize, Align::MiddleCenter);
    // The pause title is the same each time, so it gets a fixed localization key here and the menu
    // needs no reference to it.
    auto& localized = title.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&title);
    localized.SetKey("Paused");
    StarTargets(panel, menu);
    menu.gameStateMachine = parts_.gameStateMachine;
    menu.inGameMenusManager = parts_.menusManager;
    // The click handlers capture these plain pointers by value and not the builder, so a click
    // still works after the builder is gone. The components they point to belong to the scene.
    S::Menus::InGameMenusManager* manager = parts_.menusManager;
    S::Menus::QuitInGameMenu* quit = &menu;
    // All three quit buttons pass false and so stay ordinary buttons: the player can continue,
    // pause again and find them usable.
    MenuButton(
        panel, "Continue", "Hud_IconPlay", -1, [quit] { quit->ContinueGame(); }, false);
    MenuButton(
        panel, "Replay", "Hud_IconReplay", 0, [manager] { manager->ReplayLevel(); }, false);
    MenuButton(
        panel, "Main Menu", "Hud_IconLevels", 1,
        [manager] { manager->OpenSelectedGameModeProgressMenu(); }, false);
    parts_.menusManager->cachedMenus.emplace_back(&menu);
    // Comes last because the controls need both the finished quit menu and the manager.
    BuildKeyboardControls(menu);
}

void LevelMenusBuilder::BuildKeyboardControls(S::Menus::QuitInGameMenu& quitMenu) {
    auto& keys = canvas_->AddComponent<S::Menus::LevelKeyboardControls>();
    keys.gameStateMachine = parts_.gameStateMachine;
    keys.levelIntro = parts_.levelIntro;
    keys.quitLevelButton = parts_.quitButton;
    keys.inGameMenusManager = parts_.menusManager;
    keys.quitInGameMenu = &quitMenu;
    // Added after the controls, so it reads the keys once they handed it the open menu.
    auto& navigator = canvas_->AddComponent<engine::FocusNavigator>();
    // No menu is open while the level is being built, so the navigator starts with no panel to
    // move the focus in.
    navigator.FocusWithin(nullptr);
    keys.focusNavigator = &navigator;
}

void LevelMenusBuilder::BuildWinMenu() {
    engine::GameObject& panel = Panel("Win Menu", "Hud_WinBadge");
    auto& menu = panel.AddComponent<S::Menus::WinMenu>();
    FinalTexts(panel, menu);
    StarTargets(panel, menu);
    PlayerResult(panel, menu);
    S::Menus::WinMenu* win = &menu;
    S::Menus::InGameMenusManager* manager = parts_.menusManager;
    auto next = [win] { win->GoToNextLevel(); };
    // The cast holds because the last argument is true, which makes MenuButton add an
    // OnClickDisableButton. The same goes for the two buttons below. All three use index 0 and so
    // share the middle place, and the menu keeps a reference to each.
    menu.playNextLevelButton = &static_cast<S::Buttons::OnClickDisableButton&>(
        MenuButton(panel, "Next Level", "Hud_IconNext", 0, next, true));
    auto prize = [win] { win->OnPrizeUnlockedButtonClicked(); };
    menu.prizeUnlockedButton = &static_cast<S::Buttons::OnClickDisableButton&>(
        MenuButton(panel, "Prize", "Hud_IconPrize", 0, prize, true));
    auto theEnd = [win] { win->OnTheEndSceneButtonClicked(); };
    menu.theEndSceneButton = &static_cast<S::Buttons::OnClickDisableButton&>(
        MenuButton(panel, "The End", "Hud_IconTheEnd", 0, theEnd, true));
    // Replay and Main Menu get a parent of their own, so the canvas group covers these two and
    // leaves the middle buttons out. Their indices, -1 and 1, keep the middle free.
    engine::GameObject& options = ui_->Element("Options", panel, "MenuBackground");
    options.AddComponent<engine::CanvasGroup>();
    auto& group = options.AddComponent<S::Canvas::OnClickDisableCanvasGroup>();
    MenuButton(
        options, "Replay", "Hud_IconReplay", -1, [manager] { manager->ReplayLevel(); }, true);
    MenuButton(
        options, "Main Menu", "Hud_IconLevels", 1,
        [manager] { manager->OpenSelectedGameModeProgressMenu(); }, true);
    menu.optionButtons = &group;
    menu.levelCompleteTasksManager = parts_.levelCompleteTasksManager;
    menu.inGameMenusManager = parts_.menusManager;
    // Points at the runtime's own data, as the saved data below does, so the runtime must outlive
    // the menu.
    menu.levelDataSO = &runtime_.LevelData();
    menu.savedDataScriptableObject = &runtime_.SavedData();
    parts_.menusManager->cachedMenus.emplace_back(&menu);
}

// What the player did: the stars earned beside the time or moves, and below
// them whether that beat the best.
void LevelMenusBuilder::PlayerResult(engine::GameObject& panel, S::Menus::WinMenu& menu) {
    engine::GameObject& row = ui_->Element("Result", panel, "WinResult");
    menu.playerResult = &row;
    menu.earnedStarsImage = &ui_->ImageElement("Stars Earned", row, "WinEarnedStars");
    // Slot n holds the picture for n stars, hence the reversed order: slot 1 takes kStarRows[2],
    // slot 3 takes kStarRows[0]. Slot 0 is null because there is no picture for zero stars.
    menu.earnedStarsSprites = {nullptr, ui_->Sprite(kStarRows[2]), ui_->Sprite(kStarRows[1]),
                               ui_->Sprite(kStarRows[0])};
    menu.playerResultText = &LocalizedText(row, "Time Or Moves", "WinResultText",
                                           ui_->Config().fontSize, Align::MiddleLeft);
    menu.bestResultText =
        &LocalizedText(row, "Best", "WinBest", ui_->Config().smallFontSize, Align::MiddleCenter);
    menu.scoreObserverManager = parts_.scoreObserverManager;
    menu.levelSceneData = parts_.levelSceneData;
}

// Sets the target but no key, unlike the pause title. The event is returned so that the menu can
// hold it and choose the string once the result is known.
engine::LocalizeStringEvent& LevelMenusBuilder::LocalizedText(engine::GameObject& parent,
                                                              const std::string& name,
                                                              const std::string& layout,
                                                              float fontSize, Align alignment) {
    engine::Text& text = ui_->TextElement(name, parent, layout, "", fontSize, alignment);
    auto& localized = text.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&text);
    return localized;
}

void LevelMenusBuilder::BuildLoseMenu() {
    engine::GameObject& panel = Panel("Lose Menu", "Hud_LoseBadge");
    auto& menu = panel.AddComponent<S::Menus::LoseMenu>();
    FinalTexts(panel, menu);
    StarTargets(panel, menu);
    menu.itemManager = parts_.itemManager;
    menu.levelSceneData = parts_.levelSceneData;
    S::Menus::InGameMenusManager* manager = parts_.menusManager;
    // Here the group sits on the whole panel, since Replay and Main Menu are its only buttons and
    // nothing has to be left out.
    panel.AddComponent<S::Canvas::OnClickDisableCanvasGroup>();
    panel.AddComponent<engine::CanvasGroup>();
    MenuButton(
        panel, "Replay", "Hud_IconReplay", -1, [manager] { manager->ReplayLevel(); }, true);
    MenuButton(
        panel, "Main Menu", "Hud_IconLevels", 1,
        [manager] { manager->OpenSelectedGameModeProgressMenu(); }, true);
    // The menu joins the cached list only when its fields and buttons are set, as the other two
    // do.
    parts_.menusManager->cachedMenus.emplace_back(&menu);
}

}  // namespace scenes
