#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/Data/GameMode.h"

namespace Assets::Scripts::GameModes {

class BaseGameMode;

// Keeps the game mode the level plays and forwards the game states to it.
class GameModeManager : public engine::Component {
public:
    // Set in the scene: normally a TimerGameMode and a MoveCountGameMode.
    std::vector<engine::Ref<BaseGameMode>> gameModes;
    // Set in the scene, may be empty: the wandering people's and the
    // spillages' managers, whose objects a move-count level destroys.
    engine::Ref<engine::Component> gameplayNPCManager;
    engine::Ref<engine::Component> spillagesManager;

    // Keeps the mode whose id matches and destroys the objects of the others.
    void Initialise(GameMode selectedGameMode);

    // Empty until Initialise found a matching mode.
    BaseGameMode* CurrentGameMode() const { return currentGameMode_.Get(); }

    void OnLevelIntroStateEntered();
    void OnReadyToStartLevelStateEntered();
    void OnPlayingStateEntered();
    void OnPausedStateEntered();
    void OnWinStateEntered();
    void OnLoseStateEntered();

private:
    void DestroyNPCMangerAndSpillagesManager();

    engine::Ref<BaseGameMode> currentGameMode_;
};

}  // namespace Assets::Scripts::GameModes
