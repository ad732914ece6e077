/*
 * Starts the next level from the main menu. Opening turns the shared background off; the play
 * button takes the selected mode and its next uncompleted level from the saved data and hands them
 * to StartLevel.
 */
#include "ui/Menus/PlayMenu.h"

#include "progress/SavedData/SavedDataWriter.h"
#include "ui/Menus/LevelStart.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"

namespace Assets::Scripts::Menus {

void PlayMenu::Open() {
    menuManager->SetShowBackground(false);
    Menu<MainMenuSceneMenuId>::Open();
}

void PlayMenu::OnPlayButtonClicked() {
    // Locks the tabs first, so that they cannot lead elsewhere while the level starts.
    menuManager->mainMenuNavigationTabsManager->SetInteractable(false);
    SavedData::GameModesModelController gameModes(*menuManager->savedDataScriptableObject);
    SavedData::SavedDataWriter writer(*menuManager->savedDataScriptableObject);
    const GameModes::GameMode mode = gameModes.SelectedGameMode();
    StartLevel(mode, gameModes.GetNextUncompleteLevelToPlay(mode), gameModes, writer, *levelDataSO,
               *sceneLoader);
}

}  // namespace Assets::Scripts::Menus
