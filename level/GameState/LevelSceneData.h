#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/Data/GameMode.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"

namespace Assets::Scripts::SavedData {
enum class LevelId : int32_t;
}
namespace Assets::Scripts::GameModes {
class GameModeManager;
}
namespace Assets::Scripts::ScoreObserver {
class ScoreObserverManager;
}

namespace Assets::Scripts::GameState {

// The settings of one level scene: which level it plays and in which mode.
// When it wakes it keeps the matching game mode and score observer and
// destroys the others.
class LevelSceneData : public engine::Component, public LevelCompleteTasks::LevelPlayed {
public:
    // Set in the scene.
    SavedData::LevelId levelId{};
    GameModes::GameMode gameMode = GameModes::GameMode::Timer;
    bool isDebugMode = false;
    engine::Required<GameModes::GameModeManager> gameModeManager{*this, "gameModeManager"};
    engine::Required<ScoreObserver::ScoreObserverManager> scoreObserverManager{
        *this, "scoreObserverManager"};

    SavedData::LevelId SelectedLevel() const override { return levelId; }
    GameModes::GameMode SelectedGameMode() const override { return gameMode; }
    bool IsDebugMode() const { return isDebugMode; }

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::GameState
