/*
 * Turns a state into its fixed text; the strings are literals, so callers never free them.
 */
#include "level/GameState/GameStateEnum.h"

namespace Assets::Scripts::GameState {

const char* ToString(GameStateEnum state) {
    switch (state) {
        case GameStateEnum::LevelIntro:
            return "LevelIntro";
        case GameStateEnum::ReadyToStartLevel:
            return "ReadyToStartLevel";
        case GameStateEnum::Playing:
            return "Playing";
        case GameStateEnum::Paused:
            return "Paused";
        case GameStateEnum::RandomPicker:
            return "RandomPicker";
        case GameStateEnum::Win:
            return "Win";
        case GameStateEnum::Lose:
            return "Lose";
    }
    // Reached only when the value is no named member, such as a cast from 7, so the result is
    // never null.
    return "Unknown";
}

}  // namespace Assets::Scripts::GameState
