#include "scenes/LevelSceneBuilder.h"

#include "scenes/GameRuntime.h"

namespace scenes {

struct LevelSceneBuilder::Parts {};

LevelSceneBuilder::LevelSceneBuilder(GameRuntime& runtime, std::string sceneName)
    : runtime_(runtime), sceneName_(std::move(sceneName)), parts_(std::make_unique<Parts>()) {}

LevelSceneBuilder::~LevelSceneBuilder() = default;

int LevelSceneBuilder::StepCount() const {
    return 1;
}

void LevelSceneBuilder::RunStep(int index, engine::Scene& /*scene*/) {
    if (index == 0) {
        ReadMap();
    }
}

void LevelSceneBuilder::ReadMap() {
    const std::string path =
        LevelMapReader::PathOf(runtime_.Settings().contentDir.string(), sceneName_);
    LevelMapResult result = LevelMapReader::Read(path, sceneName_);
    if (!result.level) {
        throw LevelSceneError(result.error);
    }
    map_ = std::move(result.level);
}

}  // namespace scenes
