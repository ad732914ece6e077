#include "ui/Menus/VideoSettingsMenu.h"

#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void VideoSettingsMenu::Initialise(MainMenuSceneMenuManager& manager) {
    menuManager = &manager;
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void VideoSettingsMenu::Open() {
    if (MainMenuSceneMenuManager* manager = menuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

}  // namespace Assets::Scripts::Menus
