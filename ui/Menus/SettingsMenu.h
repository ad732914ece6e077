/*
 * Declares the settings menu with the scene objects and prefabs it needs to open its sub-menus,
 * change scene and follow outside links. A prefab may be left empty, in which case the matching
 * menu does not open. The private Create and Show form the path each sub-menu takes.
 */
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Required.h"
#include "engine/core/Scene.h"
#include "progress/Data/GameSessionSO.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/Menu.h"
#include "ui/Menus/OutsideLinks.h"
#include "ui/Menus/URL.h"

namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}
namespace Assets::Scripts::FPS {
class FPSCounterManager;
}

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;
class MainMenuNavigationTabsManager;

// The settings tab: sound, help, frame counter, picture, language, credits,
// privacy policy and quitting.
class SettingsMenu : public Menu<MainMenuSceneMenuId> {
public:
    engine::Required<MainMenuSceneMenuManager> mainMenuSceneMenuManager{*this,
                                                                        "mainMenuSceneMenuManager"};
    engine::Required<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager{
        *this, "mainMenuNavigationTabsManager"};
    engine::Required<Data::GameSessionSO> gameSessionSO{*this, "gameSessionSO"};
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};
    engine::Required<const OutsideLinks> links{*this, "links"};
    engine::Required<FPS::FPSCounterManager> fpsCounterManager{*this, "fpsCounterManager"};
    // Passed on to the video settings menu, not used by this menu itself.
    engine::Required<engine::GameObject> loadingMenu{*this, "loadingMenu"};
    engine::Prefab privacyPolicyMenuPrefab;
    engine::Prefab quitMenuPrefab;
    engine::Prefab videoSettingsMenuPrefab;

    // Must run before the link methods, which use the URL helper it creates.
    void Initialise() override;
    void Open() override;
    // Writes the settings changed while open to disk.
    void Close() override;
    void OpenPrivacyPolicyMenu();
    void OpenQuitMenu();
    void OpenVideoSettingsMenu();
    void OpenLanguageSelectScene();
    void OpenCreditsAttributionScene();
    void ReloadScene();
    void OpenFacebookURL();
    void OpenInstagramURL();
    void OpenTwitterURL();

private:
    // Copies the prefab next to this menu, under the same parent, and returns the wanted component
    // of the copy. An empty prefab gives null without a copy, so callers test the result before
    // use.
    template <class T>
    T* Create(const engine::Prefab& prefab) {
        if (!prefab) {
            return nullptr;
        }
        return GetScene().Instantiate(prefab, GetGameObject().Parent()).template GetComponent<T>();
    }
    void Show(Menu<MainMenuSceneMenuId>& menu);

    // Empty until Initialise, because URL has no default constructor and needs the context.
    std::optional<URL> url;
};

}  // namespace Assets::Scripts::Menus
