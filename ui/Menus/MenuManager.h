#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Menus/Menu.h"

namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

// Logs the missing menu and reloads the scene to recover.
void ReportMissingMenu(SceneLoading::SceneLoader* sceneLoader);

// Owns the menus of a scene and keeps the one visible menu.
template <class T>
class MenuManager : public engine::Component {
public:
    // Set in the scene. The first cached menu with a matching id wins.
    engine::Ref<SceneLoading::SceneLoader> sceneLoader;
    std::vector<engine::Ref<Menu<T>>> cachedMenus;

    // Opens the cached menu with this id; a missing one reloads the scene.
    void OpenMenu(T menuToOpenId) {
        if (Menu<T>* menu = GetCachedMenu(menuToOpenId)) {
            OpenMenu(*menu);
        } else {
            ReportMissingMenu(sceneLoader.Get());
        }
    }

    // Closes the visible menu, opens this one and makes it the visible one.
    virtual void OpenMenu(Menu<T>& menuToOpen) {
        if (Menu<T>* visible = currentVisibleMenu.Get()) {
            visible->Close();
        }
        menuToOpen.Open();
        currentVisibleMenu = &menuToOpen;
    }

    Menu<T>* CurrentVisibleMenu() const { return currentVisibleMenu.Get(); }

protected:
    // Hides every cached menu; subclasses extend it and call this first.
    void Awake() override {
        for (auto& menu : cachedMenus) {
            if (menu) {
                menu->Initialise();
            }
        }
    }

    Menu<T>* GetCachedMenu(T id) const {
        for (const auto& menu : cachedMenus) {
            if (menu && menu->GetId() == id) {
                return menu.Get();
            }
        }
        return nullptr;
    }

    engine::Ref<Menu<T>> currentVisibleMenu;
};

}  // namespace Assets::Scripts::Menus
