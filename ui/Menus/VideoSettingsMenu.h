#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Dropdowns {
class SetScreenResolutionGUIDropdown;
class ToggleFPSCounterGUIDropdown;
}  // namespace Assets::Scripts::Dropdowns
namespace Assets::Scripts::FPS {
class FPSCounterManager;
}

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;

// Picture quality, window size and the frame counter; rebuilt on every visit
// so its controls read the current state.
class VideoSettingsMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    engine::Required<Dropdowns::ToggleFPSCounterGUIDropdown> toggleFPSCounterGUIDropdown{
        *this, "toggleFPSCounterGUIDropdown"};
    // Absent where the platform offers no choice of size.
    engine::Ref<Dropdowns::SetScreenResolutionGUIDropdown> setScreenResolutionGUIDropdown;

    void Initialise(MainMenuSceneMenuManager& menuManager,
                    FPS::FPSCounterManager& fpsCounterManager,
                    MainMenuNavigationTabsManager& mainMenuNavigationTabsManager,
                    engine::GameObject& loadingMenu);
    void Open() override;

private:
    engine::Ref<MainMenuSceneMenuManager> menuManager;
};

}  // namespace Assets::Scripts::Menus
