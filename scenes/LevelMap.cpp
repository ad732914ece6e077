/*
 * Turns a Tiled map into a level, or into a text saying what is wrong with it.
 * LevelMapReader::Read checks and parses the file, then hands the map to FromMap, which runs a
 * Reader over it: geometry first, then map properties, then layers. The stages report to one
 * shared LevelMapReading and carry on after a fault, so a map maker sees problems from different
 * stages together. The level is given out only when no fault was recorded.
 */
#include "scenes/LevelMap.h"

#include <filesystem>

#include "engine/tiled/TiledLoader.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/SavedData/EnumFromName.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {
namespace {

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::SavedData::LevelId;

constexpr const char* kWalkableLayer = "Walkable";

// Returns null both for a missing layer and for one of the wrong kind, with the fault already
// recorded, so callers only test the pointer. The result points into the map's own layers and is
// good only while those stay in place.
const engine::TiledLayer* FindLayer(const engine::TiledMap& map, const char* name,
                                    engine::TiledLayer::Kind kind, LevelMapReading& reading) {
    const engine::TiledLayer* layer = map.FindLayer(name);
    if (layer == nullptr) {
        reading.Fault(std::string("no \"") + name + "\" " +
                      (kind == engine::TiledLayer::Kind::Tiles ? "tile" : "object") + " layer");
        return nullptr;
    }
    if (layer->kind != kind) {
        reading.Fault(
            std::string("layer \"") + name + "\" must be " +
            (kind == engine::TiledLayer::Kind::Tiles ? "a tile layer" : "an object layer"));
        return nullptr;
    }
    return layer;
}

std::optional<LevelId> LevelIdFromName(const std::string& name) {
    return Assets::Scripts::SavedData::EnumFromName<LevelId>(
        name, Assets::Scripts::SavedData::kLevelIdCount);
}

// Good for one Run, which moves the finished level out. level_ is declared before reading_ because
// reading_ is constructed from it.
class Reader {
public:
    Reader(engine::TiledMap map, std::string sceneName) : reading_(level_) {
        level_.map = std::move(map);
        level_.sceneName = std::move(sceneName);
    }

    LevelMapResult Run() {
        CheckGeometry();
        ReadSettings();
        ReadLayers();
        // Tested only after all three stages, so a bad tile size does not hide a missing layer.
        if (reading_.AnyFault()) {
            return {std::nullopt, reading_.Faults(level_.map.path)};
        }
        return {std::move(level_), {}};
    }

private:
    const engine::TiledMap& Map() const { return level_.map; }

    void CheckGeometry() {
        if (!Map().IsIsometric()) {
            reading_.Fault("the map must be isometric, not \"" + Map().orientation + "\"");
        }
        // The exact size is required, not just the shape: 32 x 16 tiles have the same 2:1 ratio
        // and are still refused.
        if (Map().tileWidth != 64 || Map().tileHeight != 32) {
            reading_.Fault("tiles must be 64 x 32 pixels, not " + std::to_string(Map().tileWidth) +
                           " x " + std::to_string(Map().tileHeight));
        }
    }

    // The mode has to be stored before the two checks called from here, as both read
    // level_.gameMode.
    void ReadSettings() {
        const engine::TiledProperties& p = Map().properties;
        const std::string where = "map ";
        const auto levelName = p.TryGetString("levelId");
        const auto levelId = levelName ? LevelIdFromName(*levelName) : std::nullopt;
        if (!levelId) {
            reading_.Fault(levelName
                               ? "map property \"levelId\" names no level: \"" + *levelName + "\""
                               : "no map property \"levelId\" (for example TimerLevel1)");
        } else {
            level_.levelId = *levelId;
        }
        const auto mode = p.TryGetString("gameMode");
        // The match is exact, so "timer" in lower case is a fault and level_.gameMode keeps its
        // default.
        if (mode && *mode == "Timer") {
            level_.gameMode = GameMode::Timer;
        } else if (mode && *mode == "MoveCount") {
            level_.gameMode = GameMode::MoveCount;
        } else {
            reading_.Fault(mode ? "map property \"gameMode\" must be Timer or MoveCount, not \"" +
                                      *mode + "\""
                                : "no map property \"gameMode\" (Timer or MoveCount)");
        }
        CheckAgainstLevelTable(levelId, mode);
        // A value the map leaves out keeps the level's default.
        const auto setting = [&](const char* name, int32_t& value) {
            // The current value goes in as the fallback and is then overwritten with the result.
            value = reading_.OptionalInt(p, name, value, where);
        };
        setting("threeStarMinutes", level_.threeStarMinutes);
        setting("threeStarSeconds", level_.threeStarSeconds);
        setting("secondsBetweenRatings", level_.secondsBetweenRatings);
        setting("threeStarCount", level_.threeStarCount);
        setting("twoStarCount", level_.twoStarCount);
        setting("oneStarCount", level_.oneStarCount);
        level_.phone = reading_.OptionalBool(p, "phone", true, where);
        level_.introSpeed = reading_.OptionalInt(p, "introSpeed", 1, where);
        level_.debugMode = reading_.OptionalBool(p, "debugMode", false, where);
        CheckStarValues();
    }

    // The level table decides which level a scene holds and in which mode it is
    // played: a map labelled otherwise would file its win under another level,
    // or run a mode its level's menus and progress do not expect.
    void CheckAgainstLevelTable(std::optional<LevelId> levelId,
                                const std::optional<std::string>& mode) {
        // The missing or unknown id was already reported by ReadSettings.
        if (!levelId) {
            return;
        }
        const std::string name = Assets::Scripts::SavedData::ToString(*levelId);
        // For example, a copy of TimerLevel1's map read as scene TimerLevel2 is refused until its
        // levelId is changed too.
        if (name != level_.sceneName) {
            reading_.Fault("map property \"levelId\" is " + name + " but the map is the scene " +
                           level_.sceneName);
        }
        const Assets::Scripts::Data::LevelDataSO table;
        const Assets::Scripts::Data::LevelModel* row = table.GetLevelModel(*levelId);
        // The text of the mode is tested again because level_.gameMode still holds its default
        // after a bad value, and comparing that would add a misleading second fault. A level
        // without a row in the table skips this check.
        if (mode && row != nullptr && (*mode == "Timer" || *mode == "MoveCount") &&
            row->GameMode() != level_.gameMode) {
            reading_.Fault("map property \"gameMode\" is " + *mode + " but " + name + " is a " +
                           Assets::Scripts::GameModes::ToString(row->GameMode()) + " level");
        }
    }

    // Only the values of the level's own mode are checked. In Timer mode 1 minute 30 seconds gives
    // 90 and passes, while 0 and 0 gives 0 and is refused; a gap of 0 between ratings is allowed.
    void CheckStarValues() {
        if (level_.gameMode == GameMode::Timer &&
            (level_.threeStarMinutes * 60 + level_.threeStarSeconds <= 0 ||
             level_.secondsBetweenRatings < 0)) {
            reading_.Fault(
                "the three-star time must be above 0 and secondsBetweenRatings at least 0");
        }
        // Equal neighbours pass: 10, 10, 15 is accepted, but 10, 8, 15 is not, since two stars
        // would need fewer moves than three.
        if (level_.gameMode == GameMode::MoveCount &&
            !(0 < level_.threeStarCount && level_.threeStarCount <= level_.twoStarCount &&
              level_.twoStarCount <= level_.oneStarCount)) {
            reading_.Fault(
                "move counts must rise: 0 < threeStarCount <= twoStarCount <= oneStarCount");
        }
        if (level_.introSpeed < 1) {
            reading_.Fault("map property \"introSpeed\" must be at least 1");
        }
    }

    void ReadLayers() {
        using Kind = engine::TiledLayer::Kind;
        const engine::TiledLayer* walkable =
            FindLayer(Map(), kWalkableLayer, Kind::Tiles, reading_);
        // Set before any object layer is read, because the kind readers below receive only their
        // layer and reading_.
        reading_.SetWalkableLayer(walkable);
        // Layers are kept as indices into the map's list, which stay right when the level is moved
        // out with its map. Scenery keeps the map's layer order.
        for (size_t i = 0; i < Map().layers.size(); ++i) {
            const engine::TiledLayer& layer = Map().layers[i];
            // Compared by address, not by name, so a second tile layer also called "Walkable"
            // counts as scenery. Without a usable walkable layer every tile layer lands there, but
            // the recorded fault then withholds the level.
            if (&layer == walkable) {
                level_.walkableLayer = i;
            } else if (layer.kind == Kind::Tiles) {
                level_.sceneryLayers.push_back(i);
            }
        }
        if (walkable != nullptr && walkable->data.empty()) {
            reading_.Fault("the \"Walkable\" layer holds no tiles");
        }
        for (const MapObjectKind& kind : MapObjectKinds()) {
            ReadKind(kind);
        }
    }

    // An optional layer may be absent without a fault. Once present it must be an object layer
    // like a required one, so a tile layer under that name is reported.
    void ReadKind(const MapObjectKind& kind) {
        using Kind = engine::TiledLayer::Kind;
        if (!kind.required && Map().FindLayer(kind.layer) == nullptr) {
            return;
        }
        if (const engine::TiledLayer* layer =
                FindLayer(Map(), kind.layer.c_str(), Kind::Objects, reading_)) {
            kind.read(*layer, reading_);
        }
    }

    LevelMap level_;
    LevelMapReading reading_;
};

}  // namespace

// The error_code overload makes a file system error count as "no such file" instead of throwing. A
// directory at the path is refused the same way.
LevelMapResult LevelMapReader::Read(const std::string& path, const std::string& sceneName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {std::nullopt, path + ": no such level file for scene " + sceneName};
    }
    std::string loadError;
    auto map = engine::TiledLoader::TryLoadMap(path, loadError);
    if (!map) {
        // The loader's own message is preferred, and the general one only fills in when it gave
        // none.
        return {std::nullopt, loadError.empty() ? path + ": not a readable map" : loadError};
    }
    return FromMap(std::move(*map), sceneName);
}

// Entry for a map already in memory; it gets the same checks as one from disk, including that its
// levelId matches sceneName.
LevelMapResult LevelMapReader::FromMap(engine::TiledMap map, const std::string& sceneName) {
    return Reader(std::move(map), sceneName).Run();
}

// Content folder "content" and scene "TimerLevel1" give content/levels/TimerLevel1.tmj. Whether
// the file exists is left to Read.
std::string LevelMapReader::PathOf(const std::string& contentDir, const std::string& sceneName) {
    return (std::filesystem::path(contentDir) / "levels" / (sceneName + ".tmj")).string();
}

}  // namespace scenes
