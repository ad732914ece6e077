#pragma once

#include <cstdint>

namespace Assets::Scripts::LevelCompleteTasks {

// Which way the win menu lets the player go on after a won level.
enum class OnLevelCompleteNextStepEnum : int32_t {
    ShowPlayNextLevelAndOptions = 0,
    ShowPrizeUnlockedOnly = 1,
    ShowTheEndSceneOnly = 2,
    ShowTheEndSceneAndOptions = 3,
};

}  // namespace Assets::Scripts::LevelCompleteTasks
