#pragma once

#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::Data {
class LevelDataSO;
}
namespace Assets::Scripts::GameModes {
enum class GameMode : int32_t;
}
namespace Assets::Scripts::SavedData {
class GameModesModelController;
class ISaveDataWriter;
}  // namespace Assets::Scripts::SavedData
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

// What every "play this level" button does: remember the mode and level
// (the level scene and the win menu read them), save, and load the level.
void StartLevel(GameModes::GameMode gameMode, SavedData::LevelId levelId,
                SavedData::GameModesModelController& gameModes,
                SavedData::ISaveDataWriter& savedDataWriter, const Data::LevelDataSO& levelData,
                SceneLoading::SceneLoader& sceneLoader);

}  // namespace Assets::Scripts::Menus
