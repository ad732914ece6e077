/*
 * Decides what the main-menu scene shows first and opens it. Awake loads the sounds and builds the
 * game modes controller; Start then runs a routine that plays the theme song and acts on the
 * launch argument left in the game session. The argument is cleared once it has been handled, and
 * the prize to show off as soon as its menu has been opened. When the scene loader reports a
 * failed load, the tab bar and the locked panels become usable again.
 */
#include "ui/Menus/MainMenuSceneMenuManager.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/Data/GameMode.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "ui/Canvas/OnClickDisableCanvasGroup.h"
#include "ui/Menus/GameModeInfoMenu.h"
#include "ui/Menus/MainMenuNavigationTabsManager.h"
#include "ui/Menus/PrizesMainMenu.h"
#include "ui/Menus/RateGameMenu.h"
#include "ui/Menus/SelectGameModeMenu.h"
#include "ui/Menus/SettingsMenu.h"

namespace Assets::Scripts::Menus {

using Data::MainMenuLaunchArgumentEnum;

void MainMenuSceneMenuManager::Awake() {
    MenuManager<MainMenuSceneMenuId>::Awake();
    audioManager->LoadSound(Audio::SoundId::ThemeSong);
    // Loaded on every visit, before the launch argument is read; HandleLaunchArgument unloads it
    // again when the argument is not about a prize.
    audioManager->LoadSound(Audio::SoundId::PrizeUnlocked);
    // The launch handling dereferences this controller without a check, so it must exist before
    // Start runs.
    gameModesModelController =
        std::make_unique<SavedData::GameModesModelController>(*savedDataScriptableObject);
}

void MainMenuSceneMenuManager::Start() {
    start_ = StartRoutine(StartScene());
}

void MainMenuSceneMenuManager::OnEnable() {
    // The loader may be absent, and then there is no failed load to listen for.
    if (sceneLoader) {
        loadFailed_ = sceneLoader->OnLoadFailed.Subscribe(
            [this](SceneLoading::SceneId) { GiveBackAfterFailedLoad(); });
    }
}

void MainMenuSceneMenuManager::OnDisable() {
    loadFailed_.Reset();
}

// Searches the whole canvas rather than the visible menu, so the panels found are unlocked
// whichever of them was clicked.
void MainMenuSceneMenuManager::GiveBackAfterFailedLoad() {
    mainMenuNavigationTabsManager->SetInteractable(true);
    for (auto* group : canvas->GetComponentsInChildren<Canvas::OnClickDisableCanvasGroup>(true)) {
        group->Interactable(true);
    }
}

void MainMenuSceneMenuManager::SetShowBackground(bool value) {
    background->SetActive(value);
}

// Goes through the settings menu's own method; without a cached settings menu or its component the
// call does nothing.
void MainMenuSceneMenuManager::OpenPrivacyPolicyMenu() {
    if (Menu<MainMenuSceneMenuId>* menu = GetCachedMenu(MainMenuSceneMenuId::Settings)) {
        if (auto* settings = menu->GetGameObject().GetComponent<SettingsMenu>()) {
            settings->OpenPrivacyPolicyMenu();
        }
    }
}

// Reaches the level list in three steps: the game modes menu, the info menu of the given mode,
// then its levels. The walk ends quietly at the first step whose menu or component is absent.
void MainMenuSceneMenuManager::OpenSelectLevelMenu(GameModes::GameMode gameMode) {
    Menu<MainMenuSceneMenuId>* menu = GetCachedMenu(MainMenuSceneMenuId::SelectGameMode);
    if (menu == nullptr) {
        return;
    }
    OpenMenu(*menu);
    auto* modes = menu->GetGameObject().GetComponent<SelectGameModeMenu>();
    if (modes == nullptr) {
        return;
    }
    modes->OpenGameModeInfoMenu(gameMode);
    // The info menu is found as the menu now visible, so OpenGameModeInfoMenu must have shown it
    // by the time it returns.
    if (Menu<MainMenuSceneMenuId>* visible = CurrentVisibleMenu()) {
        if (auto* info = visible->GetGameObject().GetComponent<GameModeInfoMenu>()) {
            info->OpenSelectLevelMenu();
        }
    }
}

engine::Routine MainMenuSceneMenuManager::StartScene() {
    audioManager->Play(Audio::SoundId::ThemeSong);
    co_await HandleLaunchArgument();
}

engine::Routine MainMenuSceneMenuManager::HandleLaunchArgument() {
    // Held by value across the co_await below, because the comparison after the switch still needs
    // it.
    const std::optional<MainMenuLaunchArgumentEnum> argument =
        gameSessionSO->MainMenuLaunchArgument();
    if (!argument) {
        OnLaunchArgumentIsNull();
    } else {
        switch (*argument) {
            case MainMenuLaunchArgumentEnum::OpenSelectLevelMenu:
                OpenSelectLevelMenu(gameModesModelController->SelectedGameMode());
                break;
            case MainMenuLaunchArgumentEnum::OpenSelectGameModeMenu:
                mainMenuNavigationTabsManager->OpenSelectGameModeMenu();
                break;
            case MainMenuLaunchArgumentEnum::ShowPrizeUnlocked:
                co_await ShowPrizeUnlocked();
                break;
            case MainMenuLaunchArgumentEnum::OpenAchievementsMenu:
                mainMenuNavigationTabsManager->OpenAchievementsMenu();
                break;
            case MainMenuLaunchArgumentEnum::OpenPrivacyPolicyMenu:
                OpenPrivacyPolicyMenu();
                break;
        }
    }
    // ShowPrizeUnlocked unloads the sound itself after the fanfare. An empty argument also
    // compares unequal, so a plain visit unloads it here.
    if (argument != MainMenuLaunchArgumentEnum::ShowPrizeUnlocked) {
        audioManager->UnloadSound(Audio::SoundId::PrizeUnlocked);
    }
    // Reached only after the awaited prize show, so the argument stays set until that has ended.
    gameSessionSO->SetMainMenuLaunchArgument(std::nullopt);
}

// The rate prompt has no screen yet; a plain visit always opens the play menu.
void MainMenuSceneMenuManager::OnLaunchArgumentIsNull() {
    if (ShouldOfferRatePrompt()) {
        OpenRateGameMenu();
        return;
    }
    mainMenuNavigationTabsManager->OpenPlayMenu();
}

// Once per run, on a plain visit, until the player has opened the store page.
bool MainMenuSceneMenuManager::ShouldOfferRatePrompt() const {
    // A past rating, or a prompt already shown in this session, rules the prompt out before levels
    // are counted.
    if (SavedData::PlayerPrefsWrapper(GetContext().preferences).RatedGame() ||
        gameSessionSO->ShownRateGameMenu()) {
        return false;
    }
    for (const GameModes::GameMode mode :
         {GameModes::GameMode::Timer, GameModes::GameMode::MoveCount}) {
        // Modes are not added together: 14 levels in each of the two are too few, 15 in one are
        // enough.
        if (gameModesModelController->GetTotalLevelsComplete(mode) >= kLevelsBeforeRatePrompt) {
            return true;
        }
    }
    return false;
}

void MainMenuSceneMenuManager::OpenRateGameMenu() {
    gameSessionSO->SetShownRateGameMenu(true);
    mainMenuNavigationTabsManager->CloseOpenTab();
    if (!rateGameMenuPrefab) {
        return;
    }
    // The menus' own object is optional; without it the prompt goes directly under the canvas.
    engine::GameObject* parent = menuScreens ? menuScreens.Get() : canvas.Get();
    auto* menu = GetScene().Instantiate(rateGameMenuPrefab, parent).GetComponent<RateGameMenu>();
    if (menu != nullptr) {
        menu->Initialise(*this);
        OpenMenu(*menu);
    }
}

engine::Routine MainMenuSceneMenuManager::ShowPrizeUnlocked() {
    const std::optional<Data::PrizeUnlockedData> prize = gameSessionSO->PrizeToShowOff();
    if (!prize) {
        co_return;
    }
    // Opened before the tour starts, the menu's pause would be undone by that start.
    while (mainMenuPreview && !mainMenuPreview->IsStarted()) {
        // Checks again each frame; with no preview in the scene the loop is skipped at once.
        co_await engine::NextFrame{};
    }
    Menu<MainMenuSceneMenuId>* menu = GetCachedMenu(MainMenuSceneMenuId::PrizesMainMenu);
    auto* prizes = menu != nullptr ? menu->GetGameObject().GetComponent<PrizesMainMenu>() : nullptr;
    if (prizes == nullptr) {
        co_return;
    }
    prizes->OpenPrizeTypeMenu(prize->PrizeType);
    // The local copy of the prize has served its purpose, so the session's entry can go before the
    // waits below.
    gameSessionSO->SetPrizeToShowOff(std::nullopt);
    // The fade takes 2 seconds and runs alongside the fanfare. The wait lasts 3 seconds, so the
    // theme starts again about 1 second after it has faded out.
    audioManager->FadeOut(Audio::SoundId::ThemeSong, false, kThemeSongFadeSeconds);
    audioManager->Play(Audio::SoundId::PrizeUnlocked);
    co_await engine::WaitForSeconds{kPrizeFanfareSeconds};
    audioManager->Play(Audio::SoundId::ThemeSong);
    audioManager->UnloadSound(Audio::SoundId::PrizeUnlocked);
}

}  // namespace Assets::Scripts::Menus
