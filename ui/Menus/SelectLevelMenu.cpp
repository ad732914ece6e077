/*
 * Builds the paged level list of one game mode and starts the level whose button is pressed.
 * Initialise is a routine: it stores its collaborators, waits while pages and buttons are created
 * over several frames, and only then sets up the page manager and picks the opening page. The
 * saved progress drives both the buttons made and the page shown. A press comes back through
 * SelectLevel, which relies on what Initialise stored.
 */
#include "ui/Menus/SelectLevelMenu.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/LevelStart.h"
#include "ui/Menus/LocalizedKey.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/SelectLevelButton.h"

namespace Assets::Scripts::Menus {

// The reference parameters are used up before the first co_await, so this routine does not read
// them after a suspension.
engine::Routine SelectLevelMenu::Initialise(MainMenuSceneMenuManager& manager,
                                            SavedData::SavedDataScriptableObject& savedData,
                                            SceneLoading::SceneLoader& loader,
                                            MainMenuNavigationTabsManager& tabs,
                                            GameModes::GameMode mode) {
    gameModesModelController = std::make_unique<SavedData::GameModesModelController>(savedData);
    // A writer given through SetSavedDataWriter beforehand is kept.
    if (!savedDataWriter) {
        savedDataWriter = std::make_unique<SavedData::SavedDataWriter>(savedData);
    }
    mainMenuSceneMenuManager = &manager;
    sceneLoader = &loader;
    mainMenuNavigationTabsManager = &tabs;
    gameMode = mode;
    ShowLocalized(*title, mode == GameModes::GameMode::Timer ? "Timer" : "MoveCount");
    progress->SetText(gameModesModelController->GetGameModeProgressString(mode));
    co_await CreateSelectLevelButtonsForEachLevel(mode);
    pagesManager->Initialise();
    ShowPageWithNextUncompletedLevelToPlay();
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Initialise();
}

void SelectLevelMenu::Open() {
    if (MainMenuSceneMenuManager* manager = mainMenuSceneMenuManager.Get()) {
        manager->SetShowBackground(true);
    }
    OnCloseDestroyMenu<MainMenuSceneMenuId>::Open();
}

void SelectLevelMenu::SelectLevel(const SelectLevelButton& selectLevelButton) {
    // The tabs are locked before the level starts, so the player cannot switch tabs meanwhile.
    mainMenuNavigationTabsManager->SetInteractable(false);
    StartLevel(gameMode, selectLevelButton.LevelId(), *gameModesModelController, *savedDataWriter,
               *levelDataSO, *sceneLoader);
}

engine::Routine SelectLevelMenu::CreateSelectLevelButtonsForEachLevel(GameModes::GameMode mode) {
    // A copy: the records are read while frames pass.
    const std::vector<SavedData::LevelProgressModel> levels =
        gameModesModelController->GetGameModeModel(mode)->LevelsProgress;
    const int count = static_cast<int>(levels.size());
    // Rounds up: 7 levels give (7 + 2) / 3 = 3 pages, 6 give 2, and none gives 0.
    const int pages = (count + kButtonsPerPage - 1) / kButtonsPerPage;
    std::vector<Pages::Page*> created;
    for (int page = 0; page < pages; ++page) {
        created.push_back(pagesManager->InstantiatePage(pagePrefab));
        co_await engine::NextFrame{};
    }
    selectLevelButtons.clear();
    for (int i = 0; i < count; ++i) {
        // Integer division picks the page: indices 0 to 2 go to page 0, and index 3 begins page 1.
        Pages::Page* page = created[static_cast<size_t>(i / kButtonsPerPage)];
        engine::GameObject& copy =
            GetScene().Instantiate(selectLevelButtonPrefab, &page->GetGameObject());
        co_await engine::NextFrame{};
        auto* button = copy.GetComponent<SelectLevelButton>();
        const Data::LevelModel* model =
            levelDataSO->GetLevelModel(levels[static_cast<size_t>(i)].LevelId);
        if (button != nullptr && model != nullptr) {
            button->Initialise(*this, *model, levels[static_cast<size_t>(i)],
                               *onClickDisableCanvasGroup);
            // Only initialised buttons enter the list that the page search goes through.
            selectLevelButtons.emplace_back(button);
        }
        co_await engine::NextFrame{};
    }
    if (created.empty()) {
        co_return;
    }
    engine::GameObject& last = created.back()->GetGameObject();
    // Blanks fill the last page to three children: with 7 levels it holds one button and gets two
    // blanks, with 6 it is already full.
    while (static_cast<int>(last.Children().size()) < kButtonsPerPage) {
        GetScene().Instantiate(blankPrefab, &last);
        co_await engine::NextFrame{};
    }
}

void SelectLevelMenu::ShowPageWithNextUncompletedLevelToPlay() {
    const SavedData::LevelId next =
        gameModesModelController->GetNextUncompleteLevelToPlay(gameMode);
    for (const auto& button : selectLevelButtons) {
        // The reference is tested first because a button may have been destroyed since it was
        // listed.
        if (button && button->LevelId() == next) {
            pagesManager->ShowPageGameObjectBelongsToo(button->GetGameObject());
            return;
        }
    }
    // Reached when no listed button carries the next level, an empty list included.
    pagesManager->ShowPage(0);
}

}  // namespace Assets::Scripts::Menus
