#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class FocusNavigator;
}

namespace Assets::Scripts::Menus {

class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;
class SettingsMenu;

// Escape in the main menu: one step back up from a sub-menu to the menu it
// was opened from, or, on the play menu, the question whether to quit.
class MainMenuBackNavigation : public engine::Component {
public:
    engine::Required<engine::FocusNavigator> navigator{*this, "navigator"};
    engine::Required<MainMenuSceneMenuManager> menuManager{*this, "menuManager"};
    engine::Required<MainMenuNavigationTabsManager> tabs{*this, "tabs"};
    engine::Required<SettingsMenu> settingsMenu{*this, "settingsMenu"};

    void Back();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription cancel_;
};

}  // namespace Assets::Scripts::Menus
