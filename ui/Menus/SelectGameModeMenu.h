/*
 * The menu for choosing a game mode. It holds the template of the information menu together with
 * the objects that each copy needs, and passes them on when a mode is chosen.
 */
#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Required.h"
#include "progress/Data/GameMode.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/Menu.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;
class SelectGameModeButton;

// The two game modes; choosing one opens its information menu.
class SelectGameModeMenu : public Menu<MainMenuSceneMenuId> {
public:
    engine::Required<MainMenuSceneMenuManager> mainMenuSceneMenuManager{*this,
                                                                        "mainMenuSceneMenuManager"};
    // Not used by this menu itself, only handed to the information menu, as is sceneLoader.
    engine::Required<engine::GameObject> loadingMenu{*this, "loadingMenu"};
    engine::Required<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager{
        *this, "mainMenuNavigationTabsManager"};
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};
    // Its object must carry a GameModeInfoMenu component; otherwise no menu is opened.
    engine::Prefab gameModeInfoMenuPrefab;

    void Open() override;
    // Takes the mode from the button's component and forwards to the overload below.
    void OpenGameModeInfoMenu(const SelectGameModeButton& selectGameModeButton);
    void OpenGameModeInfoMenu(GameModes::GameMode gameMode);
};

}  // namespace Assets::Scripts::Menus
