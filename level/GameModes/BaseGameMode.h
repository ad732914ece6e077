#pragma once

#include <string>

#include "engine/core/Component.h"
#include "progress/Data/GameMode.h"

namespace Assets::Scripts::GameModes {

// One way of scoring a level. The current mode follows the game states: it
// sets up its display in the intro, runs and stops its clock and plays the
// star bar's end animation.
class BaseGameMode : public engine::Component {
public:
    // Set in the scene.
    GameMode id = GameMode::Timer;

    GameMode Id() const { return id; }

    // The texts shown beside each star in the in-game menus.
    virtual std::string GetThreeStarRating() const = 0;
    virtual std::string GetTwoStarRating() const = 0;
    virtual std::string GetOneStarRating() const = 0;
    // What the player did so far, as the win menu shows it: the key of the
    // localised line (its "{0}" takes the value) and the value, the time taken
    // or the moves made.
    virtual std::string GetPlayerResultKey() const = 0;
    virtual std::string GetPlayerResult() const = 0;

    virtual void OnLevelIntroStateEntered() = 0;
    virtual void OnReadyToStartLevelStateEntered() = 0;
    virtual void OnPlayingStateEntered() = 0;
    virtual void OnPausedStateEntered() = 0;
    virtual void OnWinStateEntered() = 0;
    virtual void OnLoseStateEntered() = 0;

protected:
    explicit BaseGameMode(GameMode mode) : id(mode) {}
};

}  // namespace Assets::Scripts::GameModes
