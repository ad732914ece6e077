#pragma once

#include <cstddef>

#include "level/Tilemaps/ThemesConfig.h"
#include "scenes/level/LevelParts.h"

namespace scenes {

class GameRuntime;
struct LevelMap;

// The world of a level: its sounds, cameras, tilemaps and input detection.
class LevelWorldBuilder {
public:
    LevelWorldBuilder(GameRuntime& runtime, const LevelMap& map, engine::Scene& scene,
                      LevelParts& parts)
        : runtime_(runtime), map_(map), scene_(scene), parts_(parts) {}

    void Build();
    // The tilemap of one tile layer of the map under the grid, drawn or not.
    engine::Tilemap& AddTilemap(engine::GameObject& grid, size_t layerIndex, bool drawn,
                                int sortingOrder);
    // The tiles of every look the player can choose, by slot.
    static Assets::Scripts::Tilemaps::ThemesConfig EveryLook(GameRuntime& runtime);

private:
    void BuildAudio();
    void BuildCameras();
    void BuildTilemaps();
    void BuildThemes();
    void BuildInput();

    GameRuntime& runtime_;
    const LevelMap& map_;
    engine::Scene& scene_;
    LevelParts& parts_;
};

}  // namespace scenes
