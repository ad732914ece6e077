#pragma once

#include <memory>

#include "actors/MainMenu/MainMenuPreview.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Subscription.h"
#include "progress/Data/GameSessionSO.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/MenuManager.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::GameModes {
enum class GameMode : int32_t;
}

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;

// The main menu's one visible menu over the backdrop: opens what the previous
// scene asked for (the launch argument), else the play menu (or, once per run
// for a player with many levels behind them who has not rated the game yet,
// the rate prompt), and shows off a prize that a level just unlocked.
class MainMenuSceneMenuManager : public MenuManager<MainMenuSceneMenuId> {
public:
    using MenuManager<MainMenuSceneMenuId>::OpenMenu;
    static constexpr float kPrizeFanfareSeconds = 3.0f;
    static constexpr float kThemeSongFadeSeconds = 2.0f;
    // Completed levels of one mode before the rate prompt is offered.
    static constexpr int kLevelsBeforeRatePrompt = 15;

    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Data::GameSessionSO> gameSessionSO{*this, "gameSessionSO"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    engine::Required<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager{
        *this, "mainMenuNavigationTabsManager"};
    engine::Required<engine::GameObject> background{*this, "background"};
    engine::Required<engine::GameObject> canvas{*this, "canvas"};
    // The rate prompt, made under the menus' own object (below the tab bar).
    engine::Prefab rateGameMenuPrefab;
    engine::Ref<engine::GameObject> menuScreens;
    // The live supermarket behind the menus, when there is one: a prize is
    // shown off only once its tour has started.
    engine::Ref<MainMenu::MainMenuPreview> mainMenuPreview;

    void SetShowBackground(bool value);
    void OpenPrivacyPolicyMenu();
    void OpenSelectLevelMenu(GameModes::GameMode gameMode);
    void OnLaunchArgumentIsNull();
    void OpenRateGameMenu();

    const SavedData::GameModesModelController& GameModesModelController() const {
        return *gameModesModelController;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A level that could not be loaded: the tab bar and the click-locked
    // panels open again, so the player can choose something else.
    void GiveBackAfterFailedLoad();

    engine::Routine StartScene();
    engine::Routine HandleLaunchArgument();
    engine::Routine ShowPrizeUnlocked();
    bool ShouldOfferRatePrompt() const;

    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController;
    engine::RoutineHandle start_;
    engine::Subscription loadFailed_;
};

}  // namespace Assets::Scripts::Menus
