#pragma once

#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "progress/Data/GameMode.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Menus/GameModeIconFactory.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;

// One game mode told in full: its title, description and icon, a button that
// goes straight on with the next level, and the way into the level list
// (built behind the loading panel).
class GameModeInfoMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    // The writer its saves go through (the run's watched one); a plain writer
    // of the save file when none is given.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer) {
        savedDataWriter = std::move(writer);
    }
    // Set on the template.
    engine::Required<engine::Text> title{*this, "title"};
    engine::Required<engine::Text> info{*this, "info"};
    engine::Required<engine::Image> iconHolder{*this, "iconHolder"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<const GameModeIconFactory> gameModeIconFactory{*this, "gameModeIconFactory"};
    engine::Required<const Data::LevelDataSO> levelDataSO{*this, "levelDataSO"};
    engine::Prefab selectLevelMenuPrefab;

    void Initialise(MainMenuSceneMenuManager& mainMenuSceneMenuManager,
                    MainMenuNavigationTabsManager& mainMenuNavigationTabsManager,
                    GameModes::GameMode gameMode, engine::GameObject& loadingMenu,
                    SceneLoading::SceneLoader& sceneLoader);
    void Open() override;
    void OpenSelectLevelMenu();
    void OnPlayContinueButtonClicked();

    GameModes::GameMode GetGameMode() const { return gameMode; }

protected:
    void OnDestroy() override;

private:
    void InitialiseText();
    void SetGameModeIcon();
    engine::Routine OpenSelectLevelMenuCoroutine();

    engine::Ref<MainMenuSceneMenuManager> mainMenuSceneMenuManager;
    engine::Ref<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager;
    GameModes::GameMode gameMode = GameModes::GameMode::Timer;
    engine::Ref<engine::GameObject> loadingMenu;
    engine::Ref<SceneLoading::SceneLoader> sceneLoader;
    engine::RoutineHandle coroutine;
    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController;
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter;
};

}  // namespace Assets::Scripts::Menus
