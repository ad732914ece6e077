#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/GameState/GameStateEnum.h"

namespace Assets::Scripts::GameModes {
class GameModeManager;
}

namespace Assets::Scripts::GameState {

class LevelSceneData;

// One state of the level's state machine. Entering a state sets the time
// scale, the shopper's input, the HUD and tells the current game mode.
class BaseState : public engine::Component {
public:
    // Set in the scene.
    GameStateEnum gameState = GameStateEnum::LevelIntro;
    engine::Required<GameModes::GameModeManager> gameModeManager{*this, "gameModeManager"};

    GameStateEnum Id() const { return gameState; }

    virtual void OnStateEntered() = 0;
    virtual void OnStateExited() {}

protected:
    explicit BaseState(GameStateEnum state) : gameState(state) {}

    // A developer's debug level ends the application where a player's level
    // would end; true when it did.
    bool QuitApplicationInDebugMode(const LevelSceneData& levelSceneData);
};

}  // namespace Assets::Scripts::GameState
