/*
 * Presents one game mode and leads on either to its next level or to its level list. Initialise
 * stores the mode and the shared objects first, then fills the texts and the icon from the mode.
 * The level list is built by a routine spread over several frames, with the tabs locked and the
 * loading panel up, and is opened only once its own setup has finished.
 */
#include "ui/Menus/GameModeInfoMenu.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "ui/Menus/LevelStart.h"
#include "ui/Menus/LocalizedKey.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/SelectLevelMenu.h"

namespace Assets::Scripts::Menus {

void GameModeInfoMenu::Initialise(MainMenuSceneMenuManager& manager,
                                  MainMenuNavigationTabsManager& tabs, GameModes::GameMode mode,
                                  engine::GameObject& loading, SceneLoading::SceneLoader& loader) {
    mainMenuSceneMenuManager = &manager;
    mainMenuNavigationTabsManager = &tabs;
    gameMode = mode;
    loadingMenu = &loading;
    sceneLoader = &loader;
    gameModesModelController =
        std::make_unique<SavedData::GameModesModelController>(*savedDataScriptableObject);
    if (!savedDataWriter) {
        savedDataWriter = std::make_unique<SavedData::SavedDataWriter>(*savedDataScriptableObject);
    }
    // This and the icon both read gameMode, so they come after it is set.
    InitialiseText();
    SetGameModeIcon();
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void GameModeInfoMenu::InitialiseText() {
    // There is no default case: a mode not listed here leaves the authored texts in place.
    switch (gameMode) {
        case GameModes::GameMode::Timer:
            ShowLocalized(*title, "Timer");
            ShowLocalized(*info, "TimerLargeInfo");
            break;
        case GameModes::GameMode::MoveCount:
            ShowLocalized(*title, "MoveCount");
            ShowLocalized(*info, "MoveCountLargeInfo");
            break;
    }
}

void GameModeInfoMenu::SetGameModeIcon() {
    iconHolder->SetSprite(gameModeIconFactory->Get(gameMode));
}

void GameModeInfoMenu::Open() {
    if (MainMenuSceneMenuManager* manager = mainMenuSceneMenuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

void GameModeInfoMenu::OpenSelectLevelMenu() {
    // A second click ends the routine already under way, so two of them never run side by side and
    // open two lists.
    coroutine.Stop();
    coroutine = StartRoutine(OpenSelectLevelMenuCoroutine());
}

void GameModeInfoMenu::OnPlayContinueButtonClicked() {
    // Locks the tabs before the level starts, so the player cannot switch menus in the meantime.
    mainMenuNavigationTabsManager->SetInteractable(false);
    StartLevel(gameMode, gameModesModelController->GetNextUncompleteLevelToPlay(gameMode),
               *gameModesModelController, *savedDataWriter, *levelDataSO, *sceneLoader);
}

void GameModeInfoMenu::OnDestroy() {
    // The routine reads this menu's members after each wait, so it must not outlive the menu.
    coroutine.Stop();
}

engine::Routine GameModeInfoMenu::OpenSelectLevelMenuCoroutine() {
    mainMenuNavigationTabsManager->SetInteractable(false);
    loadingMenu->SetActive(true);
    // Lets a frame pass with the loading panel active, so it can be drawn before the work of
    // creating the menu.
    co_await engine::NextFrame{};
    engine::GameObject& copy =
        GetScene().Instantiate(selectLevelMenuPrefab, GetGameObject().Parent());
    auto* menu = copy.GetComponent<SelectLevelMenu>();
    // The new menu was added after the panel; moving the panel to the end of its siblings keeps it
    // drawn on top.
    loadingMenu->SetAsLastSibling();
    co_await engine::NextFrame{};
    if (menu == nullptr) {
        co_return;
    }
    // The menu's Initialise is a routine too. Waiting for it means OpenMenu gets a finished list.
    co_await menu->Initialise(*mainMenuSceneMenuManager, *savedDataScriptableObject, *sceneLoader,
                              *mainMenuNavigationTabsManager, gameMode);
    MainMenuNavigationTabsManager& tabs = *mainMenuNavigationTabsManager;
    engine::GameObject& loading = *loadingMenu;
    // Opening the list closes this menu, which ends this routine's owner at
    // the end of the frame: only the locals above are used afterwards.
    mainMenuSceneMenuManager->OpenMenu(*menu);
    tabs.SetInteractable(true);
    tabs.CloseOpenTab();
    // Hidden last, so the change of menus happens behind the panel.
    loading.SetActive(false);
}

}  // namespace Assets::Scripts::Menus
