#pragma once

#include <vector>

#include "progress/SavedData/GameModeModel.h"
#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::SavedData {

class GameModesModel {
public:
    // Timer (40 levels) then MoveCount (25 levels); the first level of each
    // mode is playable, every other one locked.
    GameModesModel();

    std::vector<GameModeModel> GameModes;
    // The mode last chosen in the menus.
    GameMode SelectedGameMode = GameMode::Timer;
    // The level last chosen, or the level after the last one won.
    LevelId SelectedLevel = LevelId::TimerLevel1;

    bool operator==(const GameModesModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
