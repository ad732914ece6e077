#pragma once

#include <vector>

#include "progress/Data/GameMode.h"
#include "progress/SavedData/LevelProgressModel.h"

namespace Assets::Scripts::SavedData {

using GameModes::GameMode;

// One game mode's progress. LevelsProgress is in ascending LevelId order: the
// last entry is the mode's last level, and the first entry below OneStar is
// the next level to play.
struct GameModeModel {
    GameModeModel(GameMode gameMode, std::vector<LevelProgressModel> levelProgress)
        : Id(gameMode), LevelsProgress(std::move(levelProgress)) {}

    GameMode Id;
    bool ViewedTheEndScene = false;
    std::vector<LevelProgressModel> LevelsProgress;

    bool operator==(const GameModeModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
