#pragma once

#include "engine/core/Ref.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;

// "Do you really want to quit?"
class QuitMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    void Initialise(MainMenuSceneMenuManager& menuManager,
                    MainMenuNavigationTabsManager& mainMenuNavigationTabsManager);
    void Open() override;
    void DoNotQuit();
    // Everything that must last is saved when it changes; ending the run
    // needs no save of its own.
    void QuitGame();

private:
    engine::Ref<MainMenuSceneMenuManager> menuManager;
    engine::Ref<MainMenuNavigationTabsManager> mainMenuNavigationTabsManager;
};

}  // namespace Assets::Scripts::Menus
