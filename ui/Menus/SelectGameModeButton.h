#pragma once

#include "engine/core/Component.h"
#include "progress/Data/GameMode.h"

namespace Assets::Scripts::Menus {

// Marks a button of the game-mode menu with the mode it opens.
class SelectGameModeButton : public engine::Component {
public:
    GameModes::GameMode gameMode = GameModes::GameMode::Timer;

    GameModes::GameMode GetGameMode() const { return gameMode; }
};

}  // namespace Assets::Scripts::Menus
