#pragma once

#include <cstddef>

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

private:
    void BuildAudio();
    void BuildCameras();
    void BuildTilemaps();
    engine::Tilemap& AddTilemap(engine::GameObject& grid, size_t layerIndex, bool drawn,
                                int sortingOrder);
    void BuildThemes();
    void BuildInput();

    GameRuntime& runtime_;
    const LevelMap& map_;
    engine::Scene& scene_;
    LevelParts& parts_;
};

}  // namespace scenes
