#pragma once

#include <vector>

#include "engine/app/Resolution.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Subscription.h"

namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine
namespace Assets::Scripts::Menus {
class MainMenuNavigationTabsManager;
}

namespace Assets::Scripts::Dropdowns {

// The window size on the desktop (full screen is its own switch); phones
// and tablets have no choice here and the control removes itself.
class SetScreenResolutionGUIDropdown : public engine::Component {
public:
    engine::Required<engine::Dropdown> dropdown{*this, "dropdown"};

    void Initialise(Menus::MainMenuNavigationTabsManager& mainMenuNavigationTabsManager,
                    engine::GameObject& loadingMenu);
    void SetResolution(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetResolutionCoroutine(int index);

    std::vector<engine::Resolution> resolutions;
    engine::Ref<Menus::MainMenuNavigationTabsManager> mainMenuNavigationTabsManager;
    engine::Ref<engine::GameObject> loadingMenu;
    engine::RoutineHandle resolutionCoroutine;
    engine::Subscription changed_;
};

}  // namespace Assets::Scripts::Dropdowns
