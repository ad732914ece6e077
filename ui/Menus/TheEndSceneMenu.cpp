/*
 * Leads from the end scene to other scenes or the store page. For the two main menu routes the
 * launch argument is stored in the game session before the scene loads, so the main menu can find
 * it there. Awake creates the URL helper that Rate uses.
 */
#include "ui/Menus/TheEndSceneMenu.h"

#include "app/SceneLoading/SceneLoader.h"

namespace Assets::Scripts::Menus {

using Data::MainMenuLaunchArgumentEnum;
using SceneLoading::SceneId;

void TheEndSceneMenu::Awake() {
    url.emplace(GetContext(), *links);
}

void TheEndSceneMenu::Rate() {
    url->OpenCurrentPlatformAppStoreURL();
}

void TheEndSceneMenu::ViewCreditsAttribution() {
    sceneLoader->LoadSceneAsync(SceneId::CreditsAttribution);
}

void TheEndSceneMenu::OpenAchievementsMenu() {
    gameSessionSO->SetMainMenuLaunchArgument(MainMenuLaunchArgumentEnum::OpenAchievementsMenu);
    sceneLoader->LoadSceneAsync(SceneId::MainMenu);
}

void TheEndSceneMenu::OpenGameModesMenu() {
    gameSessionSO->SetMainMenuLaunchArgument(MainMenuLaunchArgumentEnum::OpenSelectGameModeMenu);
    sceneLoader->LoadSceneAsync(SceneId::MainMenu);
}

}  // namespace Assets::Scripts::Menus
