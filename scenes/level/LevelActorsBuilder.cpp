/*
 * Gathers the builder's references into one LevelBuild and builds the map's Actors step.
 */
#include "scenes/level/LevelActorsBuilder.h"

#include "scenes/level/MapObjectKind.h"

namespace scenes {

void LevelActorsBuilder::Build() {
    LevelBuild build{runtime_, map_, scene_, parts_};
    BuildMapObjects(MapObjectKind::Step::Actors, build);
}

}  // namespace scenes
