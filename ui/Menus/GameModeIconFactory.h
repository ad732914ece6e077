#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "progress/Data/GameMode.h"

namespace Assets::Scripts::Menus {

struct GameModeIcon {
    GameModes::GameMode GameMode = GameModes::GameMode::Timer;
    engine::SpritePtr Icon;
};

// The picture of each game mode, authored.
class GameModeIconFactory {
public:
    std::vector<GameModeIcon> assets;

    // The first entry's icon for the mode, or none.
    engine::SpritePtr Get(GameModes::GameMode gameMode) const {
        for (const GameModeIcon& entry : assets) {
            if (entry.GameMode == gameMode) {
                return entry.Icon;
            }
        }
        return nullptr;
    }
};

}  // namespace Assets::Scripts::Menus
