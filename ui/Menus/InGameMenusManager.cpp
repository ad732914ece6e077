/*
 * Opens and closes the level's menus together with their background, and leaves the level for
 * another scene. Every way out first fades the in-store music, then asks the scene loader for the
 * load. If the loader reports a failure, the handler subscribed in OnEnable unlocks the menus'
 * buttons and brings the music back. The flag musicFadedForLoad_ links the two: it is set on the
 * fade and cleared on the return.
 */
#include "ui/Menus/InGameMenusManager.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "progress/Data/GameSessionSO.h"
#include "progress/Data/MainMenuLaunchArgumentEnum.h"
#include "progress/Data/SceneId.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"

namespace Assets::Scripts::Menus {

void InGameMenusManager::Awake() {
    MenuManager<InGameMenuId>::Awake();
    if (background) {
        background->SetActive(false);
    }
}

void InGameMenusManager::OnEnable() {
    if (sceneLoader) {
        loadFailed_ = sceneLoader->OnLoadFailed.Subscribe(
            [this](SceneLoading::SceneId) { GiveBackAfterFailedLoad(); });
    }
}

void InGameMenusManager::OnDisable() {
    loadFailed_.Reset();
}

void InGameMenusManager::GiveBackAfterFailedLoad() {
    // Goes through all cached menus, not just the visible one, and skips those that are gone.
    for (const auto& menu : cachedMenus) {
        if (!menu) {
            continue;
        }
        for (auto* group :
             menu->GetGameObject().GetComponentsInChildren<Canvas::OnClickDisableCanvasGroup>(
                 true)) {
            group->Interactable(true);
        }
    }
    // Only music faded here for a load is brought back; a level that had none loaded stays silent.
    // Clearing the flag keeps a second failure from starting it again.
    if (musicFadedForLoad_ && audioManager) {
        musicFadedForLoad_ = false;
        audioManager->LoadSound(Audio::SoundId::InStoreMusic);
        audioManager->FadeIn(Audio::SoundId::InStoreMusic, 1.0f);
    }
}

void InGameMenusManager::OpenMenu(Menu<InGameMenuId>& menuToOpen) {
    MenuManager<InGameMenuId>::OpenMenu(menuToOpen);
    if (background) {
        background->SetActive(true);
    }
}

void InGameMenusManager::CloseCurrentVisibleMenu() {
    if (Menu<InGameMenuId>* visible = currentVisibleMenu.Get()) {
        visible->Close();
        // Cleared so that a second call does not close the same menu again.
        currentVisibleMenu = nullptr;
    }
    if (background) {
        background->SetActive(false);
    }
}

void InGameMenusManager::GoToAnotherScene(SceneLoading::SceneId scene) {
    FadeOutInStoreMusic();
    sceneLoader->LoadSceneAsync(scene);
}

void InGameMenusManager::GoToMainMenuScene(
    std::optional<Data::MainMenuLaunchArgumentEnum> launchArg) {
    // Without an argument the session is left untouched, so one stored earlier stays.
    if (launchArg) {
        gameSessionData->SetMainMenuLaunchArgument(launchArg);
    }
    GoToAnotherScene(SceneLoading::SceneId::MainMenu);
}

void InGameMenusManager::OpenMainMenuScene() {
    GoToAnotherScene(SceneLoading::SceneId::MainMenu);
}

void InGameMenusManager::OpenSelectGameModeMenu() {
    GoToMainMenuScene(Data::MainMenuLaunchArgumentEnum::OpenSelectGameModeMenu);
}

void InGameMenusManager::OpenSelectedGameModeProgressMenu() {
    GoToMainMenuScene(Data::MainMenuLaunchArgumentEnum::OpenSelectLevelMenu);
}

void InGameMenusManager::ReplayLevel() {
    FadeOutInStoreMusic();
    sceneLoader->ReloadCurrentScene();
}

void InGameMenusManager::FadeOutInStoreMusic() {
    // With the sound not loaded there is nothing to fade, and the flag stays as it was.
    if (audioManager && audioManager->GetLoadedSound(Audio::SoundId::InStoreMusic) != nullptr) {
        musicFadedForLoad_ = true;
        audioManager->FadeOut(Audio::SoundId::InStoreMusic, true, 2.0f);
    }
}

}  // namespace Assets::Scripts::Menus
