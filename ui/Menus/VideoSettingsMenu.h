#pragma once

#include "engine/core/Ref.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;

// Picture quality, window size and the frame counter; rebuilt on every visit
// so its controls read the current state.
class VideoSettingsMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    void Initialise(MainMenuSceneMenuManager& menuManager);
    void Open() override;

private:
    engine::Ref<MainMenuSceneMenuManager> menuManager;
};

}  // namespace Assets::Scripts::Menus
