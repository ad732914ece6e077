/*
 * Declares the main menu's tab bar, which pairs each tab button with the menu it opens. The Open
 * methods serve the button clicks as well as code that navigates without a click, such as the back
 * navigation and the launch handling, so that tab and menu change together. The scene menu manager
 * that shows the menus also holds a reference back to this component.
 */
#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/TabsManager.h"

namespace engine {
class CanvasGroup;
}

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;

// The main menu's tab bar: play, game modes, prizes, achievements, settings.
class MainMenuNavigationTabsManager : public TabsManager {
public:
    engine::Required<engine::CanvasGroup> canvasGroup{*this, "canvasGroup"};
    engine::Required<engine::Button> openPlayMenuButton{*this, "openPlayMenuButton"};
    engine::Required<engine::Button> openSelectGameModeMenuButton{*this,
                                                                  "openSelectGameModeMenuButton"};
    engine::Required<engine::Button> openPrizesMainMenuButton{*this, "openPrizesMainMenuButton"};
    engine::Required<engine::Button> openAchievementsMenuButton{*this,
                                                                "openAchievementsMenuButton"};
    engine::Required<engine::Button> openSettingsMenuButton{*this, "openSettingsMenuButton"};
    engine::Required<MainMenuSceneMenuManager> mainMenuSceneMenuManager{*this,
                                                                        "mainMenuSceneMenuManager"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};
    // Optional until the achievements menu is part of the scene.
    engine::Prefab achievementsMenuPrefab;

    // The caller must pass the button that belongs to the id, as the two are used independently.
    void OpenMenu(engine::Button& button, MainMenuSceneMenuId mainMenuSceneMenuId);
    void OpenPlayMenu();
    void OpenSelectGameModeMenu();
    void OpenPrizesMainMenu();
    void OpenAchievementsMenu();
    void OpenSettingsMenu();
    // Acts on the whole bar through its canvas group; the scene menu manager passes true after a
    // failed scene load.
    void SetInteractable(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One per tab button, held from OnEnable until OnDisable.
    engine::Subscription play_, modes_, prizes_, achievements_, settings_;
};

}  // namespace Assets::Scripts::Menus
