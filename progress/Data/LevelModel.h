#pragma once

#include <cstdint>
#include <string>

#include "progress/Data/GameMode.h"
#include "progress/Data/SceneId.h"
#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::Data {

// One row of the level table, fixed at construction.
class LevelModel {
public:
    LevelModel(SavedData::LevelId id, std::string localizedNameId, int32_t levelNumber,
               SceneLoading::SceneId sceneId, GameModes::GameMode gameMode)
        : id_(id),
          localizedNameId_(std::move(localizedNameId)),
          levelNumber_(levelNumber),
          sceneId_(sceneId),
          gameMode_(gameMode) {}

    SavedData::LevelId Id() const { return id_; }
    // Key of the level's name in "Strings".
    const std::string& LocalizedNameId() const { return localizedNameId_; }
    // 1-based number within its mode.
    int32_t LevelNumber() const { return levelNumber_; }
    SceneLoading::SceneId SceneId() const { return sceneId_; }
    GameModes::GameMode GameMode() const { return gameMode_; }

private:
    SavedData::LevelId id_;
    std::string localizedNameId_;
    int32_t levelNumber_;
    SceneLoading::SceneId sceneId_;
    GameModes::GameMode gameMode_;
};

}  // namespace Assets::Scripts::Data
