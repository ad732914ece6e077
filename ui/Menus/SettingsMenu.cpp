/*
 * Runs the settings tab's actions: it opens sub-menus, loads other scenes and opens outside links.
 * Each sub-menu is copied from its prefab, given its collaborators and handed to Show, which
 * closes the open tab before the menu manager opens the new menu. Initialise has to run before a
 * link is used, since it creates the URL helper.
 */
#include "ui/Menus/SettingsMenu.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "ui/FPS/FPSCounterManager.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/MainMenuSceneMenuManager.h"
#include "ui/Menus/PrivacyPolicyMenu.h"
#include "ui/Menus/QuitMenu.h"
#include "ui/Menus/VideoSettingsMenu.h"

namespace Assets::Scripts::Menus {

void SettingsMenu::Initialise() {
    // URL keeps its own copy of the links, so a later change to them is not seen until Initialise
    // runs again.
    url.emplace(GetContext(), *links);
    Menu<MainMenuSceneMenuId>::Initialise();
}

void SettingsMenu::Close() {
    SavedData::PlayerPrefsWrapper(GetContext().preferences).Save();
    Menu<MainMenuSceneMenuId>::Close();
}

void SettingsMenu::OpenVideoSettingsMenu() {
    // Create gives null for an empty prefab, and then nothing opens and the tab stays selected.
    if (auto* menu = Create<VideoSettingsMenu>(videoSettingsMenuPrefab)) {
        menu->Initialise(*mainMenuSceneMenuManager, *fpsCounterManager,
                         *mainMenuNavigationTabsManager, *loadingMenu);
        Show(*menu);
    }
}

void SettingsMenu::OpenLanguageSelectScene() {
    // Recorded before the load starts, so the language scene can tell where it was opened from.
    gameSessionSO->SetPreviousScene(SceneLoading::SceneId::MainMenu);
    sceneLoader->LoadSceneAsync(SceneLoading::SceneId::SelectLanguage);
}

void SettingsMenu::OpenCreditsAttributionScene() {
    sceneLoader->LoadSceneAsync(SceneLoading::SceneId::CreditsAttribution);
}

void SettingsMenu::ReloadScene() {
    mainMenuNavigationTabsManager->SetInteractable(false);
    // Loads whichever scene is active now, so the menu need not know its own scene id.
    sceneLoader->LoadSceneAsync(static_cast<SceneLoading::SceneId>(sceneLoader->GetActiveScene()));
}

void SettingsMenu::OpenFacebookURL() {
    url->OpenFacebookURL();
}

void SettingsMenu::OpenInstagramURL() {
    url->OpenInstagramURL();
}

void SettingsMenu::OpenTwitterURL() {
    url->OpenTwitterURL();
}

void SettingsMenu::Open() {
    mainMenuSceneMenuManager->SetShowBackground(true);
    Menu<MainMenuSceneMenuId>::Open();
}

void SettingsMenu::OpenPrivacyPolicyMenu() {
    if (auto* menu = Create<PrivacyPolicyMenu>(privacyPolicyMenuPrefab)) {
        menu->Initialise(*mainMenuSceneMenuManager);
        Show(*menu);
    }
}

void SettingsMenu::OpenQuitMenu() {
    if (auto* menu = Create<QuitMenu>(quitMenuPrefab)) {
        menu->Initialise(*mainMenuSceneMenuManager, *mainMenuNavigationTabsManager);
        Show(*menu);
    }
}

void SettingsMenu::Show(Menu<MainMenuSceneMenuId>& menu) {
    mainMenuNavigationTabsManager->CloseOpenTab();
    mainMenuSceneMenuManager->OpenMenu(menu);
}

}  // namespace Assets::Scripts::Menus
