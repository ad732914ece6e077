/*
 * Links the five tab buttons to the menus they open. A click, or a call from another class, first
 * opens the tab and then asks the scene menu manager to show the menu. Four menus are requested by
 * id, while the achievements menu is instantiated from its prefab on each visit.
 */
#include "ui/Menus/MainMenuNavigationTabsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Menus/AchievementsMenu.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void MainMenuNavigationTabsManager::OnEnable() {
    play_ = openPlayMenuButton->OnClick().Subscribe([this] { OpenPlayMenu(); });
    modes_ =
        openSelectGameModeMenuButton->OnClick().Subscribe([this] { OpenSelectGameModeMenu(); });
    prizes_ = openPrizesMainMenuButton->OnClick().Subscribe([this] { OpenPrizesMainMenu(); });
    achievements_ =
        openAchievementsMenuButton->OnClick().Subscribe([this] { OpenAchievementsMenu(); });
    settings_ = openSettingsMenuButton->OnClick().Subscribe([this] { OpenSettingsMenu(); });
}

// The handlers capture this component, so they are dropped while it is disabled and subscribed
// anew by OnEnable.
void MainMenuNavigationTabsManager::OnDisable() {
    play_.Reset();
    modes_.Reset();
    prizes_.Reset();
    achievements_.Reset();
    settings_.Reset();
}

void MainMenuNavigationTabsManager::OpenMenu(engine::Button& button,
                                             MainMenuSceneMenuId mainMenuSceneMenuId) {
    OpenTab(button);
    mainMenuSceneMenuManager->OpenMenu(mainMenuSceneMenuId);
}

void MainMenuNavigationTabsManager::OpenPlayMenu() {
    OpenMenu(*openPlayMenuButton, MainMenuSceneMenuId::PlayMenu);
}

void MainMenuNavigationTabsManager::OpenSelectGameModeMenu() {
    OpenMenu(*openSelectGameModeMenuButton, MainMenuSceneMenuId::SelectGameMode);
}

void MainMenuNavigationTabsManager::OpenPrizesMainMenu() {
    OpenMenu(*openPrizesMainMenuButton, MainMenuSceneMenuId::PrizesMainMenu);
}

void MainMenuNavigationTabsManager::OpenSettingsMenu() {
    OpenMenu(*openSettingsMenuButton, MainMenuSceneMenuId::Settings);
}

// A new list on every visit, so its progress is never stale.
void MainMenuNavigationTabsManager::OpenAchievementsMenu() {
    OpenTab(*openAchievementsMenuButton);
    // Without a prefab no menu is opened here, though the tab already has been.
    if (!achievementsMenuPrefab) {
        return;
    }
    // The copy goes under this object's parent, which makes it a sibling of the tab bar.
    engine::GameObject& copy =
        GetScene().Instantiate(achievementsMenuPrefab, GetGameObject().Parent());
    if (auto* menu = copy.GetComponent<AchievementsMenu>()) {
        // A new copy knows neither the manager nor the saved data, so it receives both before it
        // is opened. It is then opened by reference, not by id.
        menu->Initialise(*mainMenuSceneMenuManager, *savedDataScriptableObject);
        mainMenuSceneMenuManager->OpenMenu(*menu);
    }
}

void MainMenuNavigationTabsManager::SetInteractable(bool value) {
    canvasGroup->SetInteractable(value);
}

}  // namespace Assets::Scripts::Menus
