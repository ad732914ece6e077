/*
 * Turns the navigator's cancel event into one step up the menu tree. The way back is a fixed table
 * keyed by the visible menu's id, not a history of visited menus. Steps up go through the tab bar,
 * so that the matching tab opens together with the menu.
 */
#include "ui/Menus/MainMenuBackNavigation.h"

#include "engine/ui/FocusNavigator.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/SettingsMenu.h"

namespace Assets::Scripts::Menus {

void MainMenuBackNavigation::OnEnable() {
    cancel_ = navigator->OnCancel().Subscribe([this] { Back(); });
}

void MainMenuBackNavigation::OnDisable() {
    cancel_.Reset();
}

void MainMenuBackNavigation::Back() {
    const Menu<MainMenuSceneMenuId>* visible = menuManager->CurrentVisibleMenu();
    // With no menu visible the id falls back to the play menu, so cancel then leads to the quit
    // question.
    const MainMenuSceneMenuId id =
        visible != nullptr ? visible->GetId() : MainMenuSceneMenuId::PlayMenu;
    switch (id) {
        case MainMenuSceneMenuId::PlayMenu:
            settingsMenu->OpenQuitMenu();
            break;
        case MainMenuSceneMenuId::Quit:
        case MainMenuSceneMenuId::PrivacyPolicy:
        case MainMenuSceneMenuId::VideoSettingsMenu:
            tabs->OpenSettingsMenu();
            break;
        case MainMenuSceneMenuId::GameModeInfo:
        case MainMenuSceneMenuId::SelectLevel:
            tabs->OpenSelectGameModeMenu();
            break;
        case MainMenuSceneMenuId::CharacterPrizes:
        case MainMenuSceneMenuId::ItemPrizes:
        case MainMenuSceneMenuId::NPCPrizes:
        case MainMenuSceneMenuId::SupermarketPrizes:
        case MainMenuSceneMenuId::ShoppingCartPrizes:
            tabs->OpenPrizesMainMenu();
            break;
        // Catches the ids not listed above, such as Settings, Achievements and RateGame.
        default:
            tabs->OpenPlayMenu();
            break;
    }
}

}  // namespace Assets::Scripts::Menus
