/*
 * Converts between scene indices and names; an index out of range gives an empty name, and an
 * unknown name gives -1.
 */
#include "scenes/SceneNames.h"

namespace scenes {

using Assets::Scripts::SceneLoading::SceneId;

std::string SceneNameOf(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= kSceneCount) {
        return {};
    }
    return Assets::Scripts::SceneLoading::ToString(static_cast<SceneId>(sceneIndex));
}

int SceneIndexOf(const std::string& name) {
    for (int index = 0; index < kSceneCount; ++index) {
        // Should two scenes share a name, the lower index wins.
        if (SceneNameOf(index) == name) {
            return index;
        }
    }
    return -1;
}

bool IsLevelScene(int sceneIndex) {
    return sceneIndex >= kFirstLevelScene && sceneIndex < kSceneCount;
}

}  // namespace scenes
