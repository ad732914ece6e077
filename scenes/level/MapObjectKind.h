#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
struct TiledLayer;
}  // namespace engine

namespace scenes {

class GameRuntime;
class LevelMapReading;
struct LevelMap;
struct LevelParts;

// What the builder of one kind of placeholder works with.
struct LevelBuild {
    GameRuntime& runtime;
    const LevelMap& map;
    engine::Scene& scene;
    LevelParts& parts;
};

// One kind of placeholder a level map can hold: its object layer, how the
// layer's objects are read and checked into the level, and how they become
// objects of the scene. A new kind of map object is one entry of
// MapObjectKinds() and the files of its reader and builder.
struct MapObjectKind {
    // When the kind is built: with the level's actors (after the world), or
    // with the intro, once the level's flow exists.
    enum class Step { Actors, Intro };

    std::string layer;
    // A map without the layer is refused; otherwise a missing layer is empty.
    bool required = true;
    void (*read)(const engine::TiledLayer& layer, LevelMapReading& reading) = nullptr;
    Step step = Step::Actors;
    void (*build)(LevelBuild& build) = nullptr;
};

// Every kind, in the order they are read and built.
const std::vector<MapObjectKind>& MapObjectKinds();
// Builds the objects of every kind of that step, in the table's order.
void BuildMapObjects(MapObjectKind::Step step, LevelBuild& build);

}  // namespace scenes
