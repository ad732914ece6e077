#include "ui/Menus/TabsManager.h"

#include "engine/ui/Button.h"

namespace Assets::Scripts::Menus {

void TabsManager::Awake() {
    if (engine::Button* tab = tabOpen.Get()) {
        OpenTab(*tab);
    }
}

void TabsManager::OpenTab(engine::Button& newTab) {
    CloseOpenTab();
    newTab.SetInteractable(false);
    tabOpen = &newTab;
}

void TabsManager::CloseOpenTab() {
    if (engine::Button* tab = tabOpen.Get()) {
        tab->SetInteractable(true);
    }
    tabOpen = nullptr;
}

}  // namespace Assets::Scripts::Menus
