#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "level/Menus/InGameMenuId.h"
#include "level/Menus/InGameMenus.h"
#include "ui/Menus/MenuManager.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Data {
class GameSessionSO;
enum class MainMenuLaunchArgumentEnum : int32_t;
}  // namespace Assets::Scripts::Data
namespace Assets::Scripts::SceneLoading {
enum class SceneId : int32_t;
}

namespace Assets::Scripts::Menus {

// The level's menus (win, lose, quit) over a shared dimmed background, and the
// navigation their buttons use.
class InGameMenusManager : public MenuManager<InGameMenuId>, public InGameMenus {
public:
    using MenuManager<InGameMenuId>::OpenMenu;
    void OpenMenu(InGameMenuId id) override { MenuManager<InGameMenuId>::OpenMenu(id); }

    // Set in the scene; the game session is the run-long one.
    engine::Required<engine::GameObject> background{*this, "background"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Data::GameSessionSO> gameSessionData{*this, "gameSessionData"};

    void OpenMenu(Menu<InGameMenuId>& menuToOpen) override;
    // Closes the visible menu, if any, and hides the background in any case.
    void CloseCurrentVisibleMenu();

    // Fades the in-store music out, then loads the scene.
    void GoToAnotherScene(SceneLoading::SceneId scene);
    // Stores the launch argument for the main menu, if one is given, then goes there.
    void GoToMainMenuScene(std::optional<Data::MainMenuLaunchArgumentEnum> launchArg);
    void OpenMainMenuScene();
    void OpenSelectGameModeMenu();
    void OpenSelectedGameModeProgressMenu();
    void ReplayLevel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeOutInStoreMusic();
    // A scene that could not be loaded: the menus' click locks open again and
    // the music faded for the load comes back, so the level goes on.
    void GiveBackAfterFailedLoad();

    bool musicFadedForLoad_ = false;
    engine::Subscription loadFailed_;
};

}  // namespace Assets::Scripts::Menus
