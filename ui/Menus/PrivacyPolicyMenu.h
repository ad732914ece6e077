/*
 * A throw-away menu with one button that leads to the privacy policy page. Its maker calls
 * Initialise with the menu manager, then opens it.
 */
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "ui/Menus/MainMenuSceneMenuId.h"
#include "ui/Menus/OnCloseDestroyMenu.h"
#include "ui/Menus/OutsideLinks.h"
#include "ui/Menus/URL.h"

namespace engine {
class Button;
}

namespace Assets::Scripts::Menus {

class MainMenuSceneMenuManager;

// What the game collects, and a button to the full privacy policy page.
class PrivacyPolicyMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    engine::Required<engine::Button> viewPrivacyPolicyButton{*this, "viewPrivacyPolicyButton"};
    engine::Required<const OutsideLinks> links{*this, "links"};

    // Hides the base's Initialise without parameters and calls it as its last step.
    void Initialise(MainMenuSceneMenuManager& menuManager);
    void Open() override;
    void ViewPrivacyPolicy();

protected:
    void OnDisable() override;

private:
    engine::Ref<MainMenuSceneMenuManager> menuManager;
    // Filled by Initialise, because it needs the context and the links.
    std::optional<URL> url;
    // Holds the button's click subscription from Open until OnDisable.
    engine::Subscription view_;
};

}  // namespace Assets::Scripts::Menus
