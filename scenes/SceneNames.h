#pragma once

#include <string>

#include "progress/Data/SceneId.h"

namespace scenes {

// The build's scene list by position: the five scenes around the levels,
// then one scene per level (a level's scene is its level id plus 5).
constexpr int kSceneCount = Assets::Scripts::SceneLoading::kSceneIdCount;
constexpr int kFirstLevelScene = Assets::Scripts::SceneLoading::kFirstLevelSceneId;

// The scene's name ("TimerLevel3"), or empty outside the list.
std::string SceneNameOf(int sceneIndex);
// The scene's position in the list, or -1 for an unknown name.
int SceneIndexOf(const std::string& name);
bool IsLevelScene(int sceneIndex);

}  // namespace scenes
