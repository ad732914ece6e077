/*
 * Declares the level list menu of one game mode, which turns saved progress into pages of buttons
 * and starts the chosen level. Scene references and prefabs are public and filled from outside;
 * the collaborators handed to Initialise are kept privately for later button presses. A custom
 * save writer has to be set before Initialise, which otherwise makes its own.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "progress/Data/GameMode.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"
#include "ui/Pages/PageManager.h"

namespace engine {
class Text;
}
namespace Assets::Scripts::Canvas {
class OnClickDisableCanvasGroup;
}
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;
class SelectLevelButton;

// The levels of one mode, three to a page, opening on the page of the next
// level to play. Built over several frames behind the loading panel.
class SelectLevelMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    // The writer its saves go through (the run's watched one); a plain writer
    // of the save file when none is given.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer) {
        // Takes ownership and replaces an earlier writer; a null one leaves Initialise to make the
        // plain writer.
        savedDataWriter = std::move(writer);
    }
    // Sets both the page count and how many blanks top up the last page.
    static constexpr int kButtonsPerPage = 3;

    engine::Required<engine::Text> title{*this, "title"};
    engine::Required<engine::Text> progress{*this, "progress"};
    engine::Required<Pages::PageManager> pagesManager{*this, "pagesManager"};
    engine::Required<Canvas::OnClickDisableCanvasGroup> onClickDisableCanvasGroup{
        *this, "onClickDisableCanvasGroup"};
    engine::Required<const Data::LevelDataSO> levelDataSO{*this, "levelDataSO"};
    engine::Prefab pagePrefab;
    engine::Prefab selectLevelButtonPrefab;
    // Fills the places left on the last page, so that it has as many children as a full one.
    engine::Prefab blankPrefab;

    engine::Routine Initialise(MainMenuSceneMenuManager& mainMenuSceneMenuManager,
                               SavedData::SavedDataScriptableObject& savedDataScriptableObject,
                               SceneLoading::SceneLoader& sceneLoader,
                               MainMenuNavigationTabsManager& mainMenuNavigationTabsManager,
                               GameModes::GameMode gameMode);
    void Open() override;
    void SelectLevel(const SelectLevelButton& selectLevelButton);

    const std::vector<engine::Ref<SelectLevelButton>>& Buttons() const {
        // Grows while Initialise runs, and an entry can turn null if its button is destroyed.
        return selectLevelButtons;
    }

private:
    // Lets frames pass between the objects it creates, so Initialise has to await it before
    // showing a page.
    engine::Routine CreateSelectLevelButtonsForEachLevel(GameModes::GameMode gameMode);
    void ShowPageWithNextUncompletedLevelToPlay();

    // Made anew by Initialise; null before that, so SelectLevel must not run earlier.
    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController;
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter;
    engine::Ref<MainMenuSceneMenuManager> mainMenuSceneMenuManager;
    engine::Ref<SceneLoading::SceneLoader> sceneLoader;
    engine::Ref<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager;
    // Written by Initialise, then read when a level starts and when the opening page is chosen.
    GameModes::GameMode gameMode = GameModes::GameMode::Timer;
    std::vector<engine::Ref<SelectLevelButton>> selectLevelButtons;
};

}  // namespace Assets::Scripts::Menus
