/*
 * Lists the prize types and makes a fresh menu for the one chosen. Opening switches on the camera
 * settings that the prize views rely on, and closing switches them off. A chosen type's menu is
 * copied from its template, given the preview and the managers, and opened through the menu
 * manager.
 */
#include "ui/Menus/PrizesMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/Menus/BasePrizeTypeMenu.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void PrizesMainMenu::Open() {
    menuManager->SetShowBackground(true);
    preview.RevisitViews(true);
    preview.KeepCloseUpAhead(true);
    Menu<MainMenuSceneMenuId>::Open();
}

// A prize type's menu, opened from here, keeps it true.
void PrizesMainMenu::Close() {
    preview.RevisitViews(false);
    preview.KeepCloseUpAhead(false);
    Menu<MainMenuSceneMenuId>::Close();
}

void PrizesMainMenu::OpenPrizeTypeMenu(SavedData::PrizeTypeEnum prizeType) {
    const auto found = prizeTypeMenuPrefabs.find(prizeType);
    if (found == prizeTypeMenuPrefabs.end() || !found->second) {
        // A type with no template, or an empty one, opens nothing.
        return;
    }
    engine::GameObject& copy = GetScene().Instantiate(found->second, GetGameObject().Parent());
    auto* menu = copy.GetComponent<BasePrizeTypeMenu>();
    if (menu == nullptr) {
        return;
    }
    // The preview and managers go in before OpenMenu, because a prize menu's Open already uses the
    // preview.
    menu->SetPreview(preview);
    menu->Initialise(*menuManager, *mainMenuNavigationTabsManager);
    mainMenuNavigationTabsManager->CloseOpenTab();
    menuManager->OpenMenu(*menu);
}

}  // namespace Assets::Scripts::Menus
