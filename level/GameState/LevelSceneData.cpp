#include "level/GameState/LevelSceneData.h"

#include "engine/core/Time.h"
#include "level/GameModes/GameModeManager.h"
#include "level/ScoreObserver/ScoreObserverManager.h"

namespace Assets::Scripts::GameState {

void LevelSceneData::Awake() {
    // A level entered from a won, lost or paused one finds the clock frozen,
    // and its intro runs on game time.
    GetTime().SetTimeScale(1.0f);
    gameModeManager->Initialise(gameMode);
    scoreObserverManager->Initialise(gameMode);
}

}  // namespace Assets::Scripts::GameState
