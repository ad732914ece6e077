#pragma once

#include <cstdint>

namespace Assets::Scripts::GameState {

// The seven states a level walks through, from its intro to a win or a loss.
enum class GameStateEnum : int32_t {
    LevelIntro = 0,
    ReadyToStartLevel = 1,
    Playing = 2,
    Paused = 3,
    RandomPicker = 4,
    Win = 5,
    Lose = 6,
};

// The member name ("Playing"), for logs, replays and tools.
const char* ToString(GameStateEnum state);

}  // namespace Assets::Scripts::GameState
