/*
 * Carries out the answer to the quit question: no leads to the settings menu, yes ends the
 * application. Initialise supplies the manager and the tabs before Open. Both are checked at each
 * use, so QuitGame still quits when the tabs are gone.
 */
#include "ui/Menus/QuitMenu.h"

#include "engine/core/Context.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void QuitMenu::Initialise(MainMenuSceneMenuManager& manager, MainMenuNavigationTabsManager& tabs) {
    menuManager = &manager;
    mainMenuNavigationTabsManager = &tabs;
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void QuitMenu::Open() {
    if (MainMenuSceneMenuManager* manager = menuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

void QuitMenu::DoNotQuit() {
    if (MainMenuNavigationTabsManager* tabs = mainMenuNavigationTabsManager.Get()) {
        tabs->OpenSettingsMenu();
    }
}

void QuitMenu::QuitGame() {
    if (MainMenuNavigationTabsManager* tabs = mainMenuNavigationTabsManager.Get()) {
        // Locks the tabs, so that they cannot open another menu while the application ends.
        tabs->SetInteractable(false);
    }
    GetContext().app.Quit();
}

}  // namespace Assets::Scripts::Menus
