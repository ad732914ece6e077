/*
 * Builds a level scene in numbered steps, so that the caller can spread the work over several
 * frames. Step 0 makes sure a map is held; each later step creates a short-lived part builder that
 * works on the scene and on one shared LevelParts object. What a later builder needs from an
 * earlier one has to outlive that earlier step, so the steps must run in rising order from 0.
 */
#include "scenes/LevelSceneBuilder.h"

#include <array>
#include <functional>

#include "engine/core/Scene.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/level/LevelActorsBuilder.h"
#include "scenes/level/LevelFlowBuilder.h"
#include "scenes/level/LevelHudBuilder.h"
#include "scenes/level/LevelMenusBuilder.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelWorldBuilder.h"

namespace scenes {

struct LevelSceneBuilder::Parts : LevelParts {};

LevelSceneBuilder::LevelSceneBuilder(GameRuntime& runtime, std::string sceneName)
    : runtime_(runtime), sceneName_(std::move(sceneName)), parts_(std::make_unique<Parts>()) {}

LevelSceneBuilder::LevelSceneBuilder(GameRuntime& runtime, LevelMap map)
    : runtime_(runtime),
      sceneName_(map.sceneName),
      map_(std::move(map)),
      parts_(std::make_unique<Parts>()) {}

LevelSceneBuilder::~LevelSceneBuilder() = default;

// One step per frame of a background load: the map first, then the parts in
// the order their references need them.
int LevelSceneBuilder::StepCount() const {
    // Has to match the cases of RunCheckedStep: indices 0 to 6, with 6 falling to its default
    // case.
    return 7;
}

void LevelSceneBuilder::RunStep(int index, engine::Scene& scene) {
    try {
        RunCheckedStep(index, scene);
    } catch (const ContentError& error) {
        // The scene's name is put in front of the content error's message. A LevelSceneError from
        // ReadMap is not caught here and passes on unchanged.
        throw LevelSceneError(sceneName_ + ": " + error.what());
    }
}

void LevelSceneBuilder::RunCheckedStep(int index, engine::Scene& scene) {
    if (index == 0) {
        // A map given to the constructor is kept and no file is read. The step still counts, so
        // the numbering is the same for both constructors.
        if (!map_) {
            ReadMap();
        }
        return;
    }
    LevelParts& parts = *parts_;
    switch (index) {
        case 1:
            LevelWorldBuilder(runtime_, *map_, scene, parts).Build();
            break;
        case 2:
            LevelActorsBuilder(runtime_, *map_, scene, parts).Build();
            break;
        case 3:
            LevelFlowBuilder(runtime_, *map_, scene, parts).BuildCore();
            break;
        case 4:
            LevelHudBuilder(runtime_, *map_, scene, parts).Build();
            break;
        case 5:
            LevelMenusBuilder(runtime_, scene, parts).Build();
            break;
        default:
            // The flow is built in two halves: BuildCore ran at step 3, and Wire waits until the
            // display and the menus exist too.
            LevelFlowBuilder(runtime_, *map_, scene, parts).Wire();
            break;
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
