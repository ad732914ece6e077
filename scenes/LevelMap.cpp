#include "scenes/LevelMap.h"

#include <cmath>
#include <filesystem>

#include "engine/tiled/TiledLoader.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/SavedData/EnumFromName.h"

namespace scenes {
namespace {

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::Items::ItemId;
using Assets::Scripts::SavedData::LevelId;

constexpr const char* kWalkableLayer = "Walkable";
constexpr const char* kShopperLayer = "Shopper";
constexpr const char* kItemsLayer = "Items";
constexpr const char* kTillsLayer = "Tills";
constexpr const char* kCameraTracksLayer = "CameraTracks";

// Collects the faults of one map; the reader reports them all at once.
class Faults {
public:
    void Add(std::string fault) { faults_.push_back(std::move(fault)); }
    bool Any() const { return !faults_.empty(); }
    std::string Join(const std::string& file) const {
        std::string text = file + ": ";
        for (size_t i = 0; i < faults_.size(); ++i) {
            text += (i ? "; " : "") + faults_[i];
        }
        return text;
    }

private:
    std::vector<std::string> faults_;
};

struct Tile {
    int32_t x;
    int32_t y;
};

Tile TileOf(const engine::TiledMap& map, const engine::TiledObject& object) {
    const engine::Vector2 tile = map.ObjectToTile(object.Position());
    return {static_cast<int32_t>(std::floor(tile.x)), static_cast<int32_t>(std::floor(tile.y))};
}

engine::Vector3 StandingPoint(Tile tile) {
    return engine::Vector3(engine::TiledMap::TileToWorld(
        {static_cast<float>(tile.x) + 0.5f, static_cast<float>(tile.y) + 0.5f}));
}

std::string Describe(const engine::TiledObject& object) {
    return "object " + std::to_string(object.id) +
           (object.name.empty() ? std::string() : " \"" + object.name + "\"");
}

const engine::TiledLayer* FindLayer(const engine::TiledMap& map, const char* name,
                                    engine::TiledLayer::Kind kind, Faults& faults) {
    const engine::TiledLayer* layer = map.FindLayer(name);
    if (layer == nullptr) {
        faults.Add(std::string("no \"") + name + "\" " +
                   (kind == engine::TiledLayer::Kind::Tiles ? "tile" : "object") + " layer");
        return nullptr;
    }
    if (layer->kind != kind) {
        faults.Add(std::string("layer \"") + name + "\" must be " +
                   (kind == engine::TiledLayer::Kind::Tiles ? "a tile layer" : "an object layer"));
        return nullptr;
    }
    return layer;
}

// A property that is there but of the wrong type is a fault; a missing one
// takes the default.
template <class T, class Getter>
T Optional(const engine::TiledProperties& properties, const std::string& name, T fallback,
           const char* typeName, Getter get, const std::string& where, Faults& faults) {
    if (!properties.Has(name)) {
        return fallback;
    }
    const auto value = get(properties, name);
    if (!value) {
        faults.Add(where + "property \"" + name + "\" must be " + typeName);
        return fallback;
    }
    return static_cast<T>(*value);
}

int32_t OptionalInt(const engine::TiledProperties& p, const std::string& name, int32_t fallback,
                    const std::string& where, Faults& faults) {
    return Optional<int32_t>(
        p, name, fallback, "an int",
        [](const engine::TiledProperties& ps, const std::string& n) { return ps.TryGetInt(n); },
        where, faults);
}

bool OptionalBool(const engine::TiledProperties& p, const std::string& name, bool fallback,
                  const std::string& where, Faults& faults) {
    return Optional<bool>(
        p, name, fallback, "a bool",
        [](const engine::TiledProperties& ps, const std::string& n) { return ps.TryGetBool(n); },
        where, faults);
}

float OptionalFloat(const engine::TiledProperties& p, const std::string& name, float fallback,
                    const std::string& where, Faults& faults) {
    return Optional<float>(
        p, name, fallback, "a number",
        [](const engine::TiledProperties& ps, const std::string& n) { return ps.TryGetFloat(n); },
        where, faults);
}

std::optional<LevelId> LevelIdFromName(const std::string& name) {
    return Assets::Scripts::SavedData::EnumFromName<LevelId>(
        name, Assets::Scripts::SavedData::kLevelIdCount);
}

std::optional<InputDirection> DirectionFromName(const std::string& name) {
    for (int32_t value = 0; value < 4; ++value) {
        const auto direction = static_cast<InputDirection>(value);
        if (name == Assets::Scripts::InputDetection::ToString(direction)) {
            return direction;
        }
    }
    return std::nullopt;
}

class Reader {
public:
    Reader(engine::TiledMap map, std::string sceneName) {
        level_.map = std::move(map);
        level_.sceneName = std::move(sceneName);
    }

    LevelMapResult Run() {
        CheckGeometry();
        ReadSettings();
        ReadLayers();
        if (faults_.Any()) {
            return {std::nullopt, faults_.Join(level_.map.path)};
        }
        return {std::move(level_), {}};
    }

private:
    const engine::TiledMap& Map() const { return level_.map; }

    bool IsWalkable(Tile tile) const {
        return walkable_ != nullptr && walkable_->GidAt(tile.x, tile.y) != 0;
    }

    void CheckGeometry() {
        if (!Map().IsIsometric()) {
            faults_.Add("the map must be isometric, not \"" + Map().orientation + "\"");
        }
        if (Map().tileWidth != 64 || Map().tileHeight != 32) {
            faults_.Add("tiles must be 64 x 32 pixels, not " + std::to_string(Map().tileWidth) +
                        " x " + std::to_string(Map().tileHeight));
        }
    }

    void ReadSettings() {
        const engine::TiledProperties& p = Map().properties;
        const std::string where = "map ";
        const auto levelName = p.TryGetString("levelId");
        const auto levelId = levelName ? LevelIdFromName(*levelName) : std::nullopt;
        if (!levelId) {
            faults_.Add(levelName
                            ? "map property \"levelId\" names no level: \"" + *levelName + "\""
                            : "no map property \"levelId\" (for example TimerLevel1)");
        } else {
            level_.levelId = *levelId;
        }
        const auto mode = p.TryGetString("gameMode");
        if (mode && *mode == "Timer") {
            level_.gameMode = GameMode::Timer;
        } else if (mode && *mode == "MoveCount") {
            level_.gameMode = GameMode::MoveCount;
        } else {
            faults_.Add(mode ? "map property \"gameMode\" must be Timer or MoveCount, not \"" +
                                   *mode + "\""
                             : "no map property \"gameMode\" (Timer or MoveCount)");
        }
        CheckAgainstLevelTable(levelId, mode);
        // A value the map leaves out keeps the level's default.
        const auto setting = [&](const char* name, int32_t& value) {
            value = OptionalInt(p, name, value, where, faults_);
        };
        setting("threeStarMinutes", level_.threeStarMinutes);
        setting("threeStarSeconds", level_.threeStarSeconds);
        setting("secondsBetweenRatings", level_.secondsBetweenRatings);
        setting("threeStarCount", level_.threeStarCount);
        setting("twoStarCount", level_.twoStarCount);
        setting("oneStarCount", level_.oneStarCount);
        level_.phone = OptionalBool(p, "phone", true, where, faults_);
        level_.introSpeed = OptionalInt(p, "introSpeed", 1, where, faults_);
        level_.debugMode = OptionalBool(p, "debugMode", false, where, faults_);
        CheckStarValues();
    }

    // The level table decides which level a scene holds and in which mode it is
    // played: a map labelled otherwise would file its win under another level,
    // or run a mode its level's menus and progress do not expect.
    void CheckAgainstLevelTable(std::optional<LevelId> levelId,
                                const std::optional<std::string>& mode) {
        if (!levelId) {
            return;
        }
        const std::string name = Assets::Scripts::SavedData::ToString(*levelId);
        if (name != level_.sceneName) {
            faults_.Add("map property \"levelId\" is " + name + " but the map is the scene " +
                        level_.sceneName);
        }
        const Assets::Scripts::Data::LevelModel* row =
            Assets::Scripts::Data::LevelDataSO().GetLevelModel(*levelId);
        if (mode && row != nullptr && (*mode == "Timer" || *mode == "MoveCount") &&
            row->GameMode() != level_.gameMode) {
            faults_.Add("map property \"gameMode\" is " + *mode + " but " + name + " is a " +
                        Assets::Scripts::GameModes::ToString(row->GameMode()) + " level");
        }
    }

    void CheckStarValues() {
        if (level_.gameMode == GameMode::Timer &&
            (level_.threeStarMinutes * 60 + level_.threeStarSeconds <= 0 ||
             level_.secondsBetweenRatings < 0)) {
            faults_.Add("the three-star time must be above 0 and secondsBetweenRatings at least 0");
        }
        if (level_.gameMode == GameMode::MoveCount &&
            !(0 < level_.threeStarCount && level_.threeStarCount <= level_.twoStarCount &&
              level_.twoStarCount <= level_.oneStarCount)) {
            faults_.Add(
                "move counts must rise: 0 < threeStarCount <= twoStarCount <= oneStarCount");
        }
        if (level_.introSpeed < 1) {
            faults_.Add("map property \"introSpeed\" must be at least 1");
        }
    }

    void ReadLayers() {
        using Kind = engine::TiledLayer::Kind;
        walkable_ = FindLayer(Map(), kWalkableLayer, Kind::Tiles, faults_);
        for (size_t i = 0; i < Map().layers.size(); ++i) {
            const engine::TiledLayer& layer = Map().layers[i];
            if (&layer == walkable_) {
                level_.walkableLayer = i;
            } else if (layer.kind == Kind::Tiles) {
                level_.sceneryLayers.push_back(i);
            }
        }
        if (walkable_ != nullptr && walkable_->data.empty()) {
            faults_.Add("the \"Walkable\" layer holds no tiles");
        }
        ReadShopper(FindLayer(Map(), kShopperLayer, Kind::Objects, faults_));
        ReadItems(FindLayer(Map(), kItemsLayer, Kind::Objects, faults_));
        ReadTills(FindLayer(Map(), kTillsLayer, Kind::Objects, faults_));
        ReadCameraTracks(FindLayer(Map(), kCameraTracksLayer, Kind::Objects, faults_));
    }

    void ReadShopper(const engine::TiledLayer* layer) {
        if (layer == nullptr) {
            return;
        }
        if (layer->objects.size() != 1) {
            faults_.Add("the \"Shopper\" layer must hold exactly one point, not " +
                        std::to_string(layer->objects.size()));
            return;
        }
        const engine::TiledObject& shopper = layer->objects.front();
        const Tile tile = TileOf(Map(), shopper);
        if (walkable_ != nullptr && !IsWalkable(tile)) {
            faults_.Add("the shopper stands off the walkable path");
        }
        level_.shopperPosition = StandingPoint(tile);
        const std::string name = shopper.properties.GetString("direction", "SW");
        const auto direction = DirectionFromName(name);
        if (!direction) {
            faults_.Add("the shopper's \"direction\" must be NE, SE, SW or NW, not \"" + name +
                        "\"");
        } else {
            level_.startDirection = *direction;
        }
    }

    void ReadItems(const engine::TiledLayer* layer) {
        if (layer == nullptr) {
            return;
        }
        for (const engine::TiledObject& object : layer->objects) {
            const std::string kind = object.properties.GetString("ItemId");
            if (kind != "A" && kind != "B" && kind != "C") {
                faults_.Add(Describe(object) + " in \"Items\" needs \"ItemId\" A, B or C");
                continue;
            }
            const Tile tile = TileOf(Map(), object);
            if (walkable_ != nullptr && !IsWalkable(tile)) {
                faults_.Add(Describe(object) + " in \"Items\" lies off the walkable path");
            }
            level_.items.push_back({StandingPoint(tile), static_cast<ItemId>(kind[0] - 'A')});
        }
        if (level_.items.empty()) {
            faults_.Add("the \"Items\" layer holds no item");
        }
    }

    void ReadTills(const engine::TiledLayer* layer) {
        if (layer == nullptr) {
            return;
        }
        int firstTills = 0;
        for (const engine::TiledObject& object : layer->objects) {
            const Tile tile = TileOf(Map(), object);
            LevelTillPlacement till;
            till.position = StandingPoint(tile);
            till.first =
                OptionalBool(object.properties, "first", false, Describe(object) + " ", faults_);
            till.signPosition = StandingPoint(CounterNextTo(tile).value_or(tile));
            firstTills += till.first ? 1 : 0;
            if (walkable_ != nullptr && !IsWalkable(tile)) {
                faults_.Add(Describe(object) + " in \"Tills\" lies off the walkable path");
            }
            level_.tills.push_back(till);
        }
        if (firstTills == 0) {
            faults_.Add("no first till (a \"Tills\" point with \"first\" ticked)");
        } else if (firstTills > 1) {
            faults_.Add("more than one first till");
        }
    }

    // The neighbour cell whose scenery is a till counter (a tile whose slot
    // starts with "Till"), checked NE, SE, SW, NW.
    std::optional<Tile> CounterNextTo(Tile tile) const {
        constexpr Tile kOffsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const Tile offset : kOffsets) {
            const Tile next{tile.x + offset.x, tile.y + offset.y};
            for (const size_t index : level_.sceneryLayers) {
                if (IsTillCounter(Map().layers[index].GidAt(next.x, next.y))) {
                    return next;
                }
            }
        }
        return std::nullopt;
    }

    bool IsTillCounter(uint32_t gid) const {
        const auto ref = Map().ResolveGid(gid);
        if (!ref) {
            return false;
        }
        const auto& tileset = Map().tilesets[ref->tilesetIndex].tileset;
        const auto* tile = tileset.FindTile(ref->localId);
        return tile != nullptr && tile->properties.GetString("slot").starts_with("Till");
    }

    void ReadCameraTracks(const engine::TiledLayer* layer) {
        if (layer == nullptr) {
            return;
        }
        for (const engine::TiledObject& object : layer->objects) {
            if (object.shape != engine::TiledObject::Shape::Polyline || object.points.size() < 2) {
                faults_.Add(Describe(object) +
                            " in \"CameraTracks\" must be a polyline of two "
                            "points");
                continue;
            }
            const engine::Vector2 origin = object.Position();
            LevelCameraTrackPlacement track;
            track.start = engine::Vector3(Map().ObjectToWorld(origin + object.points[0]));
            track.end = engine::Vector3(Map().ObjectToWorld(origin + object.points[1]));
            const std::string where = Describe(object) + " ";
            track.zoom = OptionalInt(object.properties, "zoom", 10, where, faults_);
            track.delay = OptionalFloat(object.properties, "delay", 1.0f, where, faults_);
            level_.cameraTracks.push_back(track);
        }
        if (level_.cameraTracks.empty()) {
            faults_.Add("no camera track (a two-point polyline in \"CameraTracks\")");
        }
    }

    LevelMap level_;
    Faults faults_;
    const engine::TiledLayer* walkable_ = nullptr;
};

}  // namespace

LevelMapResult LevelMapReader::Read(const std::string& path, const std::string& sceneName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {std::nullopt, path + ": no such level file for scene " + sceneName};
    }
    std::string loadError;
    auto map = engine::TiledLoader::TryLoadMap(path, loadError);
    if (!map) {
        return {std::nullopt, loadError.empty() ? path + ": not a readable map" : loadError};
    }
    return FromMap(std::move(*map), sceneName);
}

LevelMapResult LevelMapReader::FromMap(engine::TiledMap map, const std::string& sceneName) {
    return Reader(std::move(map), sceneName).Run();
}

std::string LevelMapReader::PathOf(const std::string& contentDir, const std::string& sceneName) {
    return (std::filesystem::path(contentDir) / "levels" / (sceneName + ".tmj")).string();
}

}  // namespace scenes
