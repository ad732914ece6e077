#include "scenes/SceneNames.h"

#include <array>

namespace scenes {
namespace {

constexpr std::array<const char*, kFirstLevelScene> kFrontScenes = {
    "InitialScene", "MainMenu", "TheEnd", "CreditsAttribution", "SelectLanguage"};
constexpr int kTimerLevels = 40;

}  // namespace

std::string SceneNameOf(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= kSceneCount) {
        return {};
    }
    if (sceneIndex < kFirstLevelScene) {
        return kFrontScenes[static_cast<size_t>(sceneIndex)];
    }
    const int level = sceneIndex - kFirstLevelScene;
    return level < kTimerLevels ? "TimerLevel" + std::to_string(level + 1)
                                : "MoveCountLevel" + std::to_string(level - kTimerLevels + 1);
}

int SceneIndexOf(const std::string& name) {
    for (int index = 0; index < kSceneCount; ++index) {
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
