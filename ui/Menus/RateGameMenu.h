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

// Asks a player who has played a good while to rate the game. The rate button
// opens the store page (and the game counts as rated from then on); the prompt
// stays open until the player leaves it through the tab bar.
class RateGameMenu : public OnCloseDestroyMenu<MainMenuSceneMenuId> {
public:
    engine::Required<engine::Button> rateButton{*this, "rateButton"};
    engine::Required<const OutsideLinks> links{*this, "links"};

    void Initialise(MainMenuSceneMenuManager& menuManager);
    void Open() override;
    void Rate();

protected:
    void OnDisable() override;

private:
    engine::Ref<MainMenuSceneMenuManager> menuManager;
    std::optional<URL> url;
    engine::Subscription rate_;
};

}  // namespace Assets::Scripts::Menus
