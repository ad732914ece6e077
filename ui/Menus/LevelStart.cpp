/*
 * Records the chosen mode and level as the saved selection, then loads the scene that the level's
 * model names.
 */
#include "ui/Menus/LevelStart.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Log.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/SavedData/GameModesModelController.h"
#include "progress/SavedData/ISaveDataWriter.h"

namespace Assets::Scripts::Menus {

void StartLevel(GameModes::GameMode gameMode, SavedData::LevelId levelId,
                SavedData::GameModesModelController& gameModes,
                SavedData::ISaveDataWriter& savedDataWriter, const Data::LevelDataSO& levelData,
                SceneLoading::SceneLoader& sceneLoader) {
    gameModes.SetSelectedGameMode(gameMode);
    gameModes.SetSelectedLevel(levelId);
    savedDataWriter.Save();
    const Data::LevelModel* level = levelData.GetLevelModel(levelId);
    // The selection is already stored and saved at this point, so an unknown level leaves it
    // changed and only the scene load is skipped.
    if (level == nullptr) {
        engine::Log::Error("No level model for " + SavedData::ToString(levelId));
        return;
    }
    sceneLoader.LoadSceneAsync(level->SceneId());
}

}  // namespace Assets::Scripts::Menus
