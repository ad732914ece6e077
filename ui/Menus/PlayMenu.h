#pragma once

#include "engine/core/Required.h"
#include "progress/Data/LevelDataSO.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/Menu.h"

namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;

// The first menu of the main menu, over the open backdrop: one big button that
// goes on with the next level of the mode played last.
class PlayMenu : public Menu<MainMenuSceneMenuId> {
public:
    engine::Required<MainMenuSceneMenuManager> menuManager{*this, "menuManager"};
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};
    engine::Required<const Data::LevelDataSO> levelDataSO{*this, "levelDataSO"};

    void Open() override;
    void OnPlayButtonClicked();
};

}  // namespace Assets::Scripts::Menus
