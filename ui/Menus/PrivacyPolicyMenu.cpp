/*
 * Shows the privacy menu and opens the policy page on request. Initialise has to run before Open,
 * since it supplies the manager and builds the url.
 */
#include "ui/Menus/PrivacyPolicyMenu.h"

#include "engine/ui/Button.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void PrivacyPolicyMenu::Initialise(MainMenuSceneMenuManager& manager) {
    menuManager = &manager;
    url.emplace(GetContext(), *links);
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void PrivacyPolicyMenu::Open() {
    view_ = viewPrivacyPolicyButton->OnClick().Subscribe([this] { ViewPrivacyPolicy(); });
    if (MainMenuSceneMenuManager* manager = menuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

void PrivacyPolicyMenu::OnDisable() {
    // The click callback captures this menu, so the subscription ends when the menu is disabled.
    view_.Reset();
}

void PrivacyPolicyMenu::ViewPrivacyPolicy() {
    // Empty until Initialise has run; a call before that does nothing.
    if (url) {
        url->OpenPrivacyPolicyURL();
    }
}

}  // namespace Assets::Scripts::Menus
