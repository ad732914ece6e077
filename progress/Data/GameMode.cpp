/*
 * Turns a game mode into its name, falling back to "Unknown" for a number that matches no member.
 */
#include "progress/Data/GameMode.h"

namespace Assets::Scripts::GameModes {

const char* ToString(GameMode mode) {
    switch (mode) {
        case GameMode::Timer:
            return "Timer";
        case GameMode::MoveCount:
            return "MoveCount";
    }
    return "Unknown";
}

}  // namespace Assets::Scripts::GameModes
