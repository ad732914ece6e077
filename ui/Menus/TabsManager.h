#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Assets::Scripts::Menus {

// A row of tab buttons; the selected tab is the one button that cannot be
// pressed.
class TabsManager : public engine::Component {
public:
    // Set in the scene to the tab selected at first, then kept here.
    engine::Ref<engine::Button> tabOpen;

    void OpenTab(engine::Button& newTab);
    void CloseOpenTab();

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::Menus
