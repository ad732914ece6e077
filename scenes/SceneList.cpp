#include "scenes/SceneList.h"

#include <filesystem>

#include "engine/scenes/SceneCatalog.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/LevelSceneBuilder.h"
#include "scenes/SceneNames.h"

namespace scenes {

void RegisterScenes(engine::SceneCatalog& catalog, GameRuntime& runtime) {
    for (int index = 0; index < kSceneCount; ++index) {
        const std::string name = SceneNameOf(index);
        const std::string map =
            LevelMapReader::PathOf(runtime.Settings().contentDir.string(), name);
        if (IsLevelScene(index) && std::filesystem::exists(map)) {
            catalog.Add(index, name, [&runtime, name] {
                return std::make_unique<LevelSceneBuilder>(runtime, name);
            });
        } else {
            catalog.Add(index, name);
        }
    }
}

}  // namespace scenes
