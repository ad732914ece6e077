#pragma once

namespace engine {
class SceneCatalog;
}

namespace scenes {

class GameRuntime;

// Fills the build's scene list: every scene by its position, with a builder
// for the scenes this build can make (the levels whose maps are in the
// content folder). The others are listed, so loading one is reported
// clearly rather than crashing.
// True for the scenes outside the levels that this build can make.
bool HasMenuSceneBuilder(int sceneIndex);

void RegisterScenes(engine::SceneCatalog& catalog, GameRuntime& runtime);

}  // namespace scenes
