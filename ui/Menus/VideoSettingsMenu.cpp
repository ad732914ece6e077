/*
 * Prepares the video settings controls and shows the menu over the main menu's background.
 * Initialise comes before Open: it stores the menu manager that Open uses and sets up the controls
 * before the base menu.
 */
#include "ui/Menus/VideoSettingsMenu.h"

#include "ui/Dropdowns/SetScreenResolutionGUIDropdown.h"
#include "ui/Dropdowns/ToggleFPSCounterGUIDropdown.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void VideoSettingsMenu::Initialise(MainMenuSceneMenuManager& manager,
                                   FPS::FPSCounterManager& fpsCounterManager,
                                   MainMenuNavigationTabsManager& tabs,
                                   engine::GameObject& loadingMenu) {
    menuManager = &manager;
    toggleFPSCounterGUIDropdown->Initialise(fpsCounterManager);
    // The size dropdown is optional, and tabs and loadingMenu serve it alone.
    if (Dropdowns::SetScreenResolutionGUIDropdown* sizes = setScreenResolutionGUIDropdown.Get()) {
        sizes->Initialise(tabs, loadingMenu);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void VideoSettingsMenu::Open() {
    // Without a manager the menu still opens, just without asking for the background.
    if (MainMenuSceneMenuManager* manager = menuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

}  // namespace Assets::Scripts::Menus
