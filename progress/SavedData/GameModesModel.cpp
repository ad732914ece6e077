/*
 * Builds the level lists of a new player, one per game mode, from a first level id and a count.
 */
#include "progress/SavedData/GameModesModel.h"

namespace Assets::Scripts::SavedData {
namespace {

GameModeModel DefaultMode(GameMode mode, int32_t firstLevel, int32_t levelCount) {
    std::vector<LevelProgressModel> levels;
    levels.reserve(static_cast<size_t>(levelCount));
    for (int32_t index = 0; index < levelCount; ++index) {
        // Only the first level of the mode starts playable; the rest wait for UnlockLevel.
        levels.emplace_back(static_cast<LevelId>(firstLevel + index),
                            index == 0 ? LevelProgress::ZeroStars : LevelProgress::Locked);
    }
    return GameModeModel(mode, std::move(levels));
}

}  // namespace

// Both modes share one run of LevelId values: Timer takes 0 to 39 and MoveCount 40 to 64, so its
// first id equals the timer level count.
GameModesModel::GameModesModel()
    : GameModes{DefaultMode(GameMode::Timer, 0, kTimerLevelCount),
                DefaultMode(GameMode::MoveCount, kTimerLevelCount, kMoveCountLevelCount)} {}

}  // namespace Assets::Scripts::SavedData
