/*
 * Shows the rating prompt and opens the current platform's store page. Initialise comes before
 * Open, since it supplies the manager and builds the url.
 */
#include "ui/Menus/RateGameMenu.h"

#include "engine/ui/Button.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void RateGameMenu::Initialise(MainMenuSceneMenuManager& manager) {
    menuManager = &manager;
    url.emplace(GetContext(), *links);
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void RateGameMenu::Open() {
    rate_ = rateButton->OnClick().Subscribe([this] { Rate(); });
    if (MainMenuSceneMenuManager* manager = menuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

void RateGameMenu::OnDisable() {
    // Ends the subscription made in Open, whose callback captures this menu.
    rate_.Reset();
}

void RateGameMenu::Rate() {
    // Without a prior Initialise there is no url and nothing opens.
    if (url) {
        url->OpenCurrentPlatformAppStoreURL();
    }
}

}  // namespace Assets::Scripts::Menus
