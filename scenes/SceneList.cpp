/*
 * Fills the scene catalog, pairing scene indices with functions that make their builders.
 * RegisterScenes tries the menu scenes first, then levels whose map file exists, and lists the
 * rest by name alone. The builders are made when the catalog calls these functions, not during
 * registration. The functions keep a reference to the runtime, so it must outlive their use.
 */
#include "scenes/SceneList.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/scenes/SceneCatalog.h"
#include "progress/Data/SceneId.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/LevelSceneBuilder.h"
#include "scenes/SceneNames.h"
#include "scenes/menus/CreditsSceneBuilder.h"
#include "scenes/menus/InitialSceneBuilder.h"
#include "scenes/menus/MainMenuSceneBuilder.h"
#include "scenes/menus/SelectLanguageSceneBuilder.h"
#include "scenes/menus/TheEndSceneBuilder.h"

namespace scenes {

namespace {

// HasMenuSceneBuilder answers from this list while registration uses the switch in
// MenuSceneBuilderOf, so a menu scene must be added to both or the two will disagree.
constexpr Assets::Scripts::SceneLoading::SceneId kMenuScenes[] = {
    Assets::Scripts::SceneLoading::SceneId::InitialScene,
    Assets::Scripts::SceneLoading::SceneId::MainMenu,
    Assets::Scripts::SceneLoading::SceneId::SelectLanguage,
    Assets::Scripts::SceneLoading::SceneId::TheEnd,
    Assets::Scripts::SceneLoading::SceneId::CreditsAttribution,
};

// The builder of a scene outside the levels, or none where it is not built yet.
std::function<std::unique_ptr<engine::SceneBuilder>()> MenuSceneBuilderOf(
    Assets::Scripts::SceneLoading::SceneId scene, GameRuntime& runtime) {
    using Assets::Scripts::SceneLoading::SceneId;
    switch (scene) {
        case SceneId::InitialScene:
            return [&runtime] { return std::make_unique<InitialSceneBuilder>(runtime); };
        case SceneId::MainMenu:
            return [&runtime] { return std::make_unique<MainMenuSceneBuilder>(runtime); };
        case SceneId::SelectLanguage:
            return [&runtime] { return std::make_unique<SelectLanguageSceneBuilder>(runtime); };
        case SceneId::TheEnd:
            return [&runtime] { return std::make_unique<TheEndSceneBuilder>(runtime); };
        case SceneId::CreditsAttribution:
            return [&runtime] { return std::make_unique<CreditsSceneBuilder>(runtime); };
        default:
            // An empty function tests as false, which sends RegisterScenes on to the level check.
            return {};
    }
}

}  // namespace

bool HasMenuSceneBuilder(int sceneIndex) {
    using Assets::Scripts::SceneLoading::SceneId;
    for (const SceneId scene : kMenuScenes) {
        if (static_cast<int>(scene) == sceneIndex) {
            return true;
        }
    }
    return false;
}

void RegisterScenes(engine::SceneCatalog& catalog, GameRuntime& runtime) {
    for (int index = 0; index < kSceneCount; ++index) {
        const std::string name = SceneNameOf(index);
        if (auto menu = MenuSceneBuilderOf(
                static_cast<Assets::Scripts::SceneLoading::SceneId>(index), runtime)) {
            catalog.Add(index, name, std::move(menu));
            continue;
        }
        // The map is looked up by scene name in the content folder, and only once, here: a map
        // file added later has no effect until the scenes are registered again.
        const std::string map =
            LevelMapReader::PathOf(runtime.Settings().contentDir.string(), name);
        if (IsLevelScene(index) && std::filesystem::exists(map)) {
            // The name is captured by copy because the local string ends with this pass of the
            // loop, long before the builder may be wanted.
            catalog.Add(index, name, [&runtime, name] {
                return std::make_unique<LevelSceneBuilder>(runtime, name);
            });
        } else {
            // Registering without a builder keeps the scene's index and name known to the catalog.
            catalog.Add(index, name);
        }
    }
}

}  // namespace scenes
