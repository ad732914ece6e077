#pragma once

#include <string>

#include "progress/SavedData/GameModesModel.h"
#include "progress/SavedData/ModelController.h"

namespace Assets::Scripts::SavedData {

// Levels and modes. A level's recorded progress never goes down; unlocking
// only lifts Locked to ZeroStars. A mode or level that is not in the tree is
// a programming error (std::logic_error) for the operations that change or
// read a single entry.
class GameModesModelController : public ModelController {
public:
    explicit GameModesModelController(SavedDataScriptableObject& savedDataScriptableObject)
        : ModelController(savedDataScriptableObject) {}

    GameMode SelectedGameMode() const;
    void SetSelectedGameMode(GameMode gameMode);
    LevelId SelectedLevel() const;
    void SetSelectedLevel(LevelId levelId);

    // The first match, or nullptr.
    GameModeModel* GetGameModeModel(GameMode gameMode) const;
    LevelProgressModel* GetLevelProgressModel(GameMode gameMode, LevelId levelId) const;

    // The first level of the mode below OneStar, or the mode's last level.
    LevelId GetNextUncompleteLevelToPlay(GameMode gameMode) const;
    // std::out_of_range for a mode without levels.
    LevelId GetLastLevelInGameMode(GameMode gameMode) const;

    bool GetViewedTheEndScene(GameMode gameMode) const;
    void SetViewedTheEndScene(GameMode gameMode, bool value);

    void UnlockLevel(GameMode gameMode, LevelId levelId);
    void SetLevelProgress(GameMode gameMode, LevelId levelId, LevelProgress newLevelStatus);

    // Levels of the mode at OneStar or more.
    int GetTotalLevelsComplete(GameMode gameMode) const;
    // "<complete> / <levels of the mode>".
    std::string GetGameModeProgressString(GameMode gameMode) const;

private:
    GameModesModel& Model() const;
    GameModeModel& RequireGameModeModel(GameMode gameMode) const;
    LevelProgressModel& RequireLevelProgressModel(GameMode gameMode, LevelId levelId) const;
};

}  // namespace Assets::Scripts::SavedData
