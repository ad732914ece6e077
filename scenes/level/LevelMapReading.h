#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tiled/TiledMap.h"

namespace scenes {

struct LevelMap;

// A cell of the map's grid, as Tiled counts it.
struct MapTile {
    int32_t x = 0;
    int32_t y = 0;
};

// What the readers of a map's placeholders share while one map is read: the
// level being filled, the walkable path, and the faults found so far (the
// reader reports them all at once, so a designer fixes a map in one go).
class LevelMapReading {
public:
    explicit LevelMapReading(LevelMap& level) : level_(level) {}

    // The path the placeholders must stand on, once the reader has found it.
    void SetWalkableLayer(const engine::TiledLayer* walkable) { walkable_ = walkable; }

    LevelMap& Level() { return level_; }
    const LevelMap& Level() const { return level_; }
    const engine::TiledMap& Map() const;

    void Fault(std::string fault) { faults_.push_back(std::move(fault)); }
    bool AnyFault() const { return !faults_.empty(); }
    // "<file>: fault; fault; ..."
    std::string Faults(const std::string& file) const;

    // False also when the map has no walkable layer (that is a fault of its own).
    bool IsWalkable(MapTile tile) const;
    bool HasWalkableLayer() const { return walkable_ != nullptr; }
    MapTile TileOf(const engine::TiledObject& object) const;
    // The middle of a cell's diamond, where figures stand.
    static engine::Vector3 StandingPoint(MapTile tile);
    // "object 12 \"name\"", for fault messages.
    static std::string Describe(const engine::TiledObject& object);
    // " at (column, row)": where a tile lies in the map editor.
    static std::string At(MapTile tile);

    // A property that is there but of the wrong type is a fault; a missing one
    // takes the fallback. `where` starts the fault message ("map ", "object 3 ").
    int32_t OptionalInt(const engine::TiledProperties& properties, const std::string& name,
                        int32_t fallback, const std::string& where);
    bool OptionalBool(const engine::TiledProperties& properties, const std::string& name,
                      bool fallback, const std::string& where);
    float OptionalFloat(const engine::TiledProperties& properties, const std::string& name,
                        float fallback, const std::string& where);

private:
    LevelMap& level_;
    const engine::TiledLayer* walkable_ = nullptr;
    std::vector<std::string> faults_;
};

}  // namespace scenes
