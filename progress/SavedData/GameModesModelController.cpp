/*
 * Reads and updates game mode and level progress in the runtime saved data. Lookups come in two
 * forms: the Get functions return nullptr when an entry is absent, while the Require functions
 * build on them and throw std::logic_error. Operations on one mode or level use the throwing form,
 * so a wrong mode and level pair fails loudly and changes nothing. The returned pointers and
 * references lead into the saved vectors, so they must not be kept across changes to those lists.
 */
#include "progress/SavedData/GameModesModelController.h"

#include <algorithm>
#include <stdexcept>

#include "progress/Data/UtilityFunctions.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace Assets::Scripts::SavedData {
namespace {

// Adds the number to the name so that an error message still identifies a value that has no proper
// name.
std::string ModeName(GameMode gameMode) {
    return std::string(GameModes::ToString(gameMode)) + " (" +
           std::to_string(static_cast<int32_t>(gameMode)) + ")";
}

// The single test for a won level, shared by the search for the next level and the completed
// count. It depends on LevelProgress values being ordered from worst to best.
bool IsComplete(LevelProgress progress) {
    return progress >= LevelProgress::OneStar;
}

}  // namespace

// Fetched on each call instead of being stored, so the controller works on whatever the saved data
// currently holds.
GameModesModel& GameModesModelController::Model() const {
    return savedDataScriptableObject.RuntimeValue().GameModesModel;
}

GameMode GameModesModelController::SelectedGameMode() const {
    return Model().SelectedGameMode;
}

void GameModesModelController::SetSelectedGameMode(GameMode gameMode) {
    Model().SelectedGameMode = gameMode;
}

LevelId GameModesModelController::SelectedLevel() const {
    return Model().SelectedLevel;
}

// Stored as given: neither this nor SetSelectedGameMode checks that the level belongs to the
// selected mode, so callers must keep the two consistent.
void GameModesModelController::SetSelectedLevel(LevelId levelId) {
    Model().SelectedLevel = levelId;
}

GameModeModel* GameModesModelController::GetGameModeModel(GameMode gameMode) const {
    auto& modes = Model().GameModes;
    const auto found =
        std::find_if(modes.begin(), modes.end(),
                     [gameMode](const GameModeModel& mode) { return mode.Id == gameMode; });
    return found == modes.end() ? nullptr : &*found;
}

// The level is searched only within its own mode, so a timer level asked for under MoveCount gives
// nullptr even though it exists under Timer.
LevelProgressModel* GameModesModelController::GetLevelProgressModel(GameMode gameMode,
                                                                    LevelId levelId) const {
    GameModeModel* mode = GetGameModeModel(gameMode);
    if (mode == nullptr) {
        return nullptr;
    }
    auto& levels = mode->LevelsProgress;
    const auto found = std::find_if(
        levels.begin(), levels.end(),
        [levelId](const LevelProgressModel& level) { return level.LevelId == levelId; });
    return found == levels.end() ? nullptr : &*found;
}

GameModeModel& GameModesModelController::RequireGameModeModel(GameMode gameMode) const {
    GameModeModel* mode = GetGameModeModel(gameMode);
    if (mode == nullptr) {
        throw std::logic_error("No game mode " + ModeName(gameMode) + " in the saved data");
    }
    return *mode;
}

LevelProgressModel& GameModesModelController::RequireLevelProgressModel(GameMode gameMode,
                                                                        LevelId levelId) const {
    LevelProgressModel* level = GetLevelProgressModel(gameMode, levelId);
    if (level == nullptr) {
        throw std::logic_error("No level " + ToString(levelId) + " in game mode " +
                               ModeName(gameMode) + " of the saved data");
    }
    return *level;
}

// Relies on the levels being in ascending order. With ThreeStar, OneStar, ZeroStars, Locked it
// returns the third level. It does not look at the lock, so if the winner's next level was not yet
// unlocked, that locked level is returned.
LevelId GameModesModelController::GetNextUncompleteLevelToPlay(GameMode gameMode) const {
    const auto& levels = RequireGameModeModel(gameMode).LevelsProgress;
    const auto found =
        std::find_if(levels.begin(), levels.end(),
                     [](const LevelProgressModel& level) { return !IsComplete(level.Progress); });
    // When every level is won the last one is offered again. A mode with no levels also comes this
    // way and ends in the std::out_of_range thrown by GetLastLevelInGameMode.
    return found == levels.end() ? GetLastLevelInGameMode(gameMode) : found->LevelId;
}

LevelId GameModesModelController::GetLastLevelInGameMode(GameMode gameMode) const {
    const auto& levels = RequireGameModeModel(gameMode).LevelsProgress;
    // back() on an empty vector is undefined behaviour, so this case must be caught first.
    if (levels.empty()) {
        throw std::out_of_range("Game mode " + ModeName(gameMode) + " has no levels");
    }
    return levels.back().LevelId;
}

bool GameModesModelController::GetViewedTheEndScene(GameMode gameMode) const {
    return RequireGameModeModel(gameMode).ViewedTheEndScene;
}

void GameModesModelController::SetViewedTheEndScene(GameMode gameMode, bool value) {
    RequireGameModeModel(gameMode).ViewedTheEndScene = value;
}

void GameModesModelController::UnlockLevel(GameMode gameMode, LevelId levelId) {
    LevelProgressModel& level = RequireLevelProgressModel(gameMode, levelId);
    // Only a Locked level changes; unlocking a level that already has stars keeps them, so
    // repeated calls do no harm.
    if (level.Progress == LevelProgress::Locked) {
        level.Progress = LevelProgress::ZeroStars;
    }
}

void GameModesModelController::SetLevelProgress(GameMode gameMode, LevelId levelId,
                                                LevelProgress newLevelStatus) {
    LevelProgressModel& level = RequireLevelProgressModel(gameMode, levelId);
    // Keeps the best result: OneStar after TwoStar is ignored, while ThreeStar replaces it. A
    // locked level is not refused, so a win can lift it straight to its stars without UnlockLevel.
    if (level.Progress < newLevelStatus) {
        level.Progress = newLevelStatus;
    }
}

int GameModesModelController::GetTotalLevelsComplete(GameMode gameMode) const {
    const auto& levels = RequireGameModeModel(gameMode).LevelsProgress;
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(),
                      [](const LevelProgressModel& level) { return IsComplete(level.Progress); }));
}

// Both numbers come from the same mode: a Timer mode with 3 of its 40 levels won passes on 3 and
// 40.
std::string GameModesModelController::GetGameModeProgressString(GameMode gameMode) const {
    return Data::UtilityFunctions::GetProgressFractionString(
        GetTotalLevelsComplete(gameMode),
        static_cast<int>(RequireGameModeModel(gameMode).LevelsProgress.size()));
}

}  // namespace Assets::Scripts::SavedData
