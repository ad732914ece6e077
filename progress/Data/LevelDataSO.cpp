/*
 * Derives the whole level table from the numeric order of the level ids, then searches it by id.
 */
#include "progress/Data/LevelDataSO.h"

#include <algorithm>

namespace Assets::Scripts::Data {

using GameModes::GameMode;
using SavedData::LevelId;

LevelDataSO::LevelDataSO() {
    levelData.reserve(SavedData::kLevelIdCount);
    for (int32_t value = 0; value < SavedData::kLevelIdCount; ++value) {
        const auto id = static_cast<LevelId>(value);
        const bool timer = value < SavedData::kTimerLevelCount;
        // Numbering restarts at 1 in each mode: with 40 timer levels, value 39 gives 40 and value
        // 40 gives 40 - 40 + 1 = 1.
        const int32_t number = timer ? value + 1 : value - SavedData::kTimerLevelCount + 1;
        levelData.emplace_back(
            id, SavedData::ToString(id), number,
            static_cast<SceneLoading::SceneId>(value + SceneLoading::kFirstLevelSceneId),
            timer ? GameMode::Timer : GameMode::MoveCount);
    }
}

const LevelModel* LevelDataSO::GetLevelModel(LevelId levelId) const {
    const auto found =
        std::find_if(levelData.begin(), levelData.end(),
                     [levelId](const LevelModel& row) { return row.Id() == levelId; });
    // Points into this object's own vector, so the result must not outlive the catalogue.
    return found == levelData.end() ? nullptr : &*found;
}

}  // namespace Assets::Scripts::Data
