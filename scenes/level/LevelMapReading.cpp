/*
 * Checks the optional properties and cell positions of a Tiled map while its level is being read.
 * The three typed getters pass their type and lookup to one shared template, which returns the
 * property or the fallback. A bad property does not stop the reading: it adds a fault to the
 * shared list, and the caller goes on with the fallback until the list is joined into one message.
 */
#include "scenes/level/LevelMapReading.h"

#include <cmath>
#include <type_traits>

#include "scenes/LevelMap.h"

namespace scenes {
namespace {

// The getter's result must test false when the type is wrong and give the value through *. For a
// bool that test is about presence, so a property set to false is returned as false and is no
// fault.
template <class T, class Getter>
T Optional(const engine::TiledProperties& properties, const std::string& name, T fallback,
           const char* typeName, Getter get, const std::string& where, LevelMapReading& reading) {
    if (!properties.Has(name)) {
        return fallback;
    }
    const auto value = get(properties, name);
    if (!value) {
        reading.Fault(where + "property \"" + name + "\" must be " + typeName);
        return fallback;
    }
    // Every number of a level is a time, a count, a speed or a zoom: far
    // smaller than this, and bounded so that sums of them never overflow.
    constexpr double kMostMagnitude = 1'000'000.0;
    if constexpr (!std::is_same_v<T, bool>) {
        // The negated comparison also catches NaN, which fails every comparison. Exactly 1000000
        // passes. Widening to double before abs keeps the lowest int from overflowing.
        if (!(std::abs(static_cast<double>(*value)) <= kMostMagnitude)) {
            reading.Fault(where + "property \"" + name + "\" lies beyond 1000000 (the limit)");
            return fallback;
        }
    }
    return static_cast<T>(*value);
}

}  // namespace

const engine::TiledMap& LevelMapReading::Map() const {
    return level_.map;
}

std::string LevelMapReading::Faults(const std::string& file) const {
    std::string text = file + ": ";
    for (size_t i = 0; i < faults_.size(); ++i) {
        text += (i ? "; " : "") + faults_[i];
    }
    return text;
}

// In Tiled a gid of 0 marks an empty cell, so any tile painted on the layer counts as path.
bool LevelMapReading::IsWalkable(MapTile tile) const {
    return walkable_ != nullptr && walkable_->GidAt(tile.x, tile.y) != 0;
}

MapTile LevelMapReading::TileOf(const engine::TiledObject& object) const {
    const engine::Vector2 tile = Map().ObjectToTile(object.Position());
    // Floor, not a plain cast, keeps cells left of or above the map outside it: (3.7, -0.2) gives
    // (3, -1), where a cast would give row 0.
    return {static_cast<int32_t>(std::floor(tile.x)), static_cast<int32_t>(std::floor(tile.y))};
}

engine::Vector3 LevelMapReading::StandingPoint(MapTile tile) {
    // Half a cell is added before the projection, so cell (2, 3) is placed from (2.5, 3.5), not
    // from its corner.
    return engine::Vector3(engine::TiledMap::TileToWorld(
        {static_cast<float>(tile.x) + 0.5f, static_cast<float>(tile.y) + 0.5f}));
}

std::string LevelMapReading::Describe(const engine::TiledObject& object) {
    return "object " + std::to_string(object.id) +
           (object.name.empty() ? std::string() : " \"" + object.name + "\"");
}

std::string LevelMapReading::At(MapTile tile) {
    std::string at = " at (";
    at.append(std::to_string(tile.x)).append(", ").append(std::to_string(tile.y)).append(")");
    return at;
}

int32_t LevelMapReading::OptionalInt(const engine::TiledProperties& p, const std::string& name,
                                     int32_t fallback, const std::string& where) {
    return Optional<int32_t>(
        p, name, fallback, "an int",
        [](const engine::TiledProperties& ps, const std::string& n) { return ps.TryGetInt(n); },
        where, *this);
}

bool LevelMapReading::OptionalBool(const engine::TiledProperties& p, const std::string& name,
                                   bool fallback, const std::string& where) {
    return Optional<bool>(
        p, name, fallback, "a bool",
        [](const engine::TiledProperties& ps, const std::string& n) { return ps.TryGetBool(n); },
        where, *this);
}

float LevelMapReading::OptionalFloat(const engine::TiledProperties& p, const std::string& name,
                                     float fallback, const std::string& where) {
    return Optional<float>(
        p, name, fallback, "a number",
        [](const engine::TiledProperties& ps, const std::string& n) { return ps.TryGetFloat(n); },
        where, *this);
}

}  // namespace scenes
