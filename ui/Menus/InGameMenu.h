#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/Menus/InGameMenuId.h"
#include "ui/Menus/Menu.h"

namespace engine {
class Text;
}
namespace Assets::Scripts::GameModes {
class GameModeManager;
}

namespace Assets::Scripts::Menus {

// A menu of the level scene; it shows the level's three star targets.
class InGameMenu : public Menu<InGameMenuId> {
public:
    // Set in the scene; the quit menu shows no star targets.
    engine::Ref<engine::Text> threeStarRatingText;
    engine::Ref<engine::Text> twoStarRatingText;
    engine::Ref<engine::Text> oneStarRatingText;
    engine::Required<GameModes::GameModeManager> gameModeManager{*this, "gameModeManager"};

    void Open() override;
};

}  // namespace Assets::Scripts::Menus
