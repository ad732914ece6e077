#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scenes/SceneBuilder.h"
#include "scenes/LevelMap.h"

namespace scenes {

class GameRuntime;

// Builds a level scene from its map and the configuration assets, one part
// per step: the map, the world (tilemaps, camera), the actors (shopper,
// items, tills), the heads-up display and menus, and the level's flow (game
// states, modes, observers, intro). Every reference between components is set
// before the scene is activated. A map that is refused throws
// LevelSceneError naming the file and what is missing.
class LevelSceneBuilder : public engine::SceneBuilder {
public:
    LevelSceneBuilder(GameRuntime& runtime, std::string sceneName);
    // Builds from a map already read (tests make their maps in memory).
    LevelSceneBuilder(GameRuntime& runtime, LevelMap map);
    ~LevelSceneBuilder() override;

    int StepCount() const override;
    void RunStep(int index, engine::Scene& scene) override;

private:
    struct Parts;

    void RunCheckedStep(int index, engine::Scene& scene);
    void ReadMap();

    GameRuntime& runtime_;
    std::string sceneName_;
    std::optional<LevelMap> map_;
    std::unique_ptr<Parts> parts_;
};

class LevelSceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace scenes
