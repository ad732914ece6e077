#pragma once

#include <vector>

#include "progress/Data/LevelModel.h"

namespace Assets::Scripts::Data {

// The fixed catalogue of the 65 levels: 40 timer levels, then 25 move-count
// levels, each with its mode, number, scene and name key.
class LevelDataSO {
public:
    LevelDataSO();

    // The first row with that id, or nullptr.
    const LevelModel* GetLevelModel(SavedData::LevelId levelId) const;

    const std::vector<LevelModel>& LevelData() const { return levelData; }

private:
    std::vector<LevelModel> levelData;
};

}  // namespace Assets::Scripts::Data
