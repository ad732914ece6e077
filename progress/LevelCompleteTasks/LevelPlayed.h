#pragma once

#include "progress/Data/GameMode.h"
#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::LevelCompleteTasks {

// The level a win is recorded for, as the level scene tells it. The tasks sit
// below the level's own components and read it through this.
class LevelPlayed {
public:
    virtual SavedData::LevelId SelectedLevel() const = 0;
    virtual GameModes::GameMode SelectedGameMode() const = 0;

protected:
    ~LevelPlayed() = default;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
