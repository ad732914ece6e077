/*
 * Turns the choice of a game mode into an information menu for that mode. Both overloads end in
 * the one that takes a mode, which copies the template, initialises the copy and opens it through
 * the menu manager.
 */
#include "ui/Menus/SelectGameModeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/Menus/GameModeInfoMenu.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/SelectGameModeButton.h"

namespace Assets::Scripts::Menus {

void SelectGameModeMenu::Open() {
    mainMenuSceneMenuManager->SetShowBackground(true);
    Menu<MainMenuSceneMenuId>::Open();
}

void SelectGameModeMenu::OpenGameModeInfoMenu(const SelectGameModeButton& selectGameModeButton) {
    OpenGameModeInfoMenu(selectGameModeButton.GetGameMode());
}

void SelectGameModeMenu::OpenGameModeInfoMenu(GameModes::GameMode gameMode) {
    // The copy gets this menu's parent, so the two are siblings in the hierarchy.
    engine::GameObject& copy =
        GetScene().Instantiate(gameModeInfoMenuPrefab, GetGameObject().Parent());
    auto* menu = copy.GetComponent<GameModeInfoMenu>();
    if (menu == nullptr) {
        return;
    }
    // Must come before OpenMenu, so that the new menu knows its mode and managers when it opens.
    menu->Initialise(*mainMenuSceneMenuManager, *mainMenuNavigationTabsManager, gameMode,
                     *loadingMenu, *sceneLoader);
    mainMenuNavigationTabsManager->CloseOpenTab();
    mainMenuSceneMenuManager->OpenMenu(*menu);
}

}  // namespace Assets::Scripts::Menus
