#pragma once

#include <cstdint>

namespace Assets::Scripts::GameModes {

// How a level is scored: against the clock or within a number of moves.
enum class GameMode : int32_t {
    Timer = 0,
    MoveCount = 1,
};

// The member name ("Timer", "MoveCount"), as analytics and logs write it.
const char* ToString(GameMode mode);

}  // namespace Assets::Scripts::GameModes
