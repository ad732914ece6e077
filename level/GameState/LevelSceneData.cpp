#include "level/GameState/LevelSceneData.h"

#include "level/GameModes/GameModeManager.h"
#include "level/ScoreObserver/ScoreObserverManager.h"

namespace Assets::Scripts::GameState {

void LevelSceneData::Awake() {
    gameModeManager->Initialise(gameMode);
    scoreObserverManager->Initialise(gameMode);
}

}  // namespace Assets::Scripts::GameState
