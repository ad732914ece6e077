/*
 * Builds small supermarket levels for tests from chained calls instead of map files. The setters
 * only record cells, figures and limits in members, some adding to a list and others replacing the
 * last value, and Json turns that state into the text of an isometric Tiled map. Read and Refusal
 * each build that text anew and hand it to the Tiled parser and then to the level reader, the one
 * for the level and the other for the error. Calls of different kinds can come in any order, while
 * calls of one kind keep their order in the map and so in the object ids.
 */
#include "tests/support/LevelMapMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledMap.h"

namespace levelsupport {
namespace {

using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::Items::ItemId;
using nlohmann::json;

// The map is a square of this many tiles a side; cells must lie inside it.
constexpr int kTiles = 16;
constexpr float kTilePixels = 32.0f;  // an isometric map counts object pixels in tile heights
// The plain floor tile of the supermarket tileset: drawn, and walkable where the path is.
constexpr int kFloorGid = 15;

struct Tile {
    int x;
    int y;
};

// Grid cells run the other way round from map tiles (see TiledMap::TileToCell),
// so the grid's origin sits at the far corner of the map.
Tile TileOf(Cell cell) {
    // The axes swap as well as reverse: cell {0, 0} becomes tile {15, 15}, and cell {2, 0} becomes
    // tile {15, 13}. Leaving out the swap would still look right for cells on the diagonal.
    return {kTiles - 1 - cell.y, kTiles - 1 - cell.x};
}

// The name doubles as the object's type. Callers that need a line take this object, erase "point"
// and add a "polyline".
json PointAt(int id, const std::string& name, engine::Vector2 pixels) {
    return {{"id", id},      {"name", name}, {"type", name}, {"point", true}, {"x", pixels.x},
            {"y", pixels.y}, {"width", 0},   {"height", 0},  {"rotation", 0}, {"visible", true}};
}

// The half tile moves the point from the tile's corner to its middle: cell {0, 0} is tile {15,
// 15}, so both coordinates are 15.5 * 32 = 496 pixels.
json CentreOf(int id, const std::string& name, Cell cell) {
    const Tile tile = TileOf(cell);
    return PointAt(id, name,
                   {(static_cast<float>(tile.x) + 0.5f) * kTilePixels,
                    (static_cast<float>(tile.y) + 0.5f) * kTilePixels});
}

// The inverse of TiledMap::ObjectToWorld.
engine::Vector2 PixelsOf(engine::Vector2 world) {
    // One unit along world x is one tile forward in pixel x and one back in pixel y, so {1, 0}
    // gives {32, -32}. One unit along world y takes two tiles off both, so {0, 1} gives {-64,
    // -64}.
    return {(world.x - 2.0f * world.y) * kTilePixels, (-world.x - 2.0f * world.y) * kTilePixels};
}

json Property(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// The data holds one tile number per map tile, row by row, so it needs kTiles * kTiles entries to
// agree with the width and height written here.
json TileLayer(int id, const std::string& name, const std::vector<int>& data, bool visible) {
    return {
        {"id", id}, {"name", name}, {"type", "tilelayer"}, {"width", kTiles},    {"height", kTiles},
        {"x", 0},   {"y", 0},       {"opacity", 1},        {"visible", visible}, {"data", data}};
}

json ObjectLayer(int id, const std::string& name, json objects) {
    return {{"id", id},
            {"name", name},
            {"type", "objectgroup"},
            {"draworder", "index"},
            {"opacity", 1},
            {"visible", true},
            {"x", 0},
            {"y", 0},
            {"objects", std::move(objects)}};
}

std::string ContentDir() {
    return PLENKOR_DEFAULT_CONTENT_DIR;
}

}  // namespace

// Goes through the same tile centre that CentreOf writes into the map, so a test can compare a
// figure's world position with the cell it was placed on.
engine::Vector3 StandingPoint(Cell cell) {
    const Tile tile = TileOf(cell);
    return engine::Vector3(engine::TiledMap::TileToWorld(
        {static_cast<float>(tile.x) + 0.5f, static_cast<float>(tile.y) + 0.5f}));
}

// An id that starts with "MoveCount" selects that mode and any other id selects "Timer", until
// Mode is called. The check reads levelId_ because the parameter has been moved from by then, so
// the class must declare levelId_ before gameMode_.
LevelMapMaker::LevelMapMaker(std::string levelId)
    : levelId_(std::move(levelId)),
      gameMode_(levelId_.starts_with("MoveCount") ? "MoveCount" : "Timer") {}

// Adds to the cells given earlier. Repeated cells do no harm, since Json writes the same floor
// number to the same tile again.
LevelMapMaker& LevelMapMaker::Walkable(const std::vector<Cell>& cells) {
    walkable_.insert(walkable_.end(), cells.begin(), cells.end());
    return *this;
}

// The rectangle starts at cell {0, 0} and leaves out the limits: 3 by 2 covers x 0 to 2 and y 0 to
// 1. A zero width or height adds nothing.
LevelMapMaker& LevelMapMaker::WalkableRectangle(int width, int height) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            walkable_.push_back({x, y});
        }
    }
    return *this;
}

LevelMapMaker& LevelMapMaker::Shopper(Cell cell, InputDirection facing) {
    shopper_ = cell;
    facing_ = facing;
    return *this;
}

LevelMapMaker& LevelMapMaker::Item(Cell cell, ItemId kind) {
    // The kind's number becomes a letter counted from 'A', so value 2 gives "C". Json uses that
    // letter both in the object's name and as its ItemId, so the order of the enum's values
    // matters here.
    items_.push_back({cell, std::string(1, static_cast<char>('A' + static_cast<int>(kind)))});
    return *this;
}

LevelMapMaker& LevelMapMaker::Till(Cell cell, bool first) {
    // Tills share the Placed record with items, so the flag travels as the text "first" or as an
    // empty text, and Json compares it to get a bool back.
    tills_.push_back({cell, first ? "first" : ""});
    return *this;
}

LevelMapMaker& LevelMapMaker::TillPickerCandidate(Cell cell) {
    tillPicker_.push_back(cell);
    tillPickerLayer_ = true;
    return *this;
}

LevelMapMaker& LevelMapMaker::TillPickerLayer() {
    // Asks for the layer even without candidates, so a test can have a map with an empty
    // TillPicker layer as distinct from one that lacks the layer.
    tillPickerLayer_ = true;
    return *this;
}

LevelMapMaker& LevelMapMaker::StandingNPC(Cell cell, const std::string& type,
                                          const std::string& direction, bool animate,
                                          bool pauseable) {
    standing_.push_back({cell, type, direction, animate, pauseable});
    return *this;
}

LevelMapMaker& LevelMapMaker::WalkingNPC(const Route& route) {
    walking_.push_back(route);
    return *this;
}

// A second call replaces both the steal type and the candidates, unlike the calls that add
// figures. Without any call Json writes no Thief layer.
LevelMapMaker& LevelMapMaker::Thief(const std::string& stealType,
                                    const std::vector<Cell>& candidates) {
    thiefStealType_ = stealType;
    thiefCandidates_ = candidates;
    return *this;
}

LevelMapMaker& LevelMapMaker::Spillage(Cell cell) {
    spillages_.push_back(cell);
    return *this;
}

LevelMapMaker& LevelMapMaker::SwingingAisle(Cell cell, const std::string& type, float initialDelay,
                                            float swingDelay) {
    aisles_.push_back({cell, type, initialDelay, swingDelay});
    return *this;
}

// Both ends are world positions, which Json converts to map pixels. The first call also does away
// with the stock flight that Json puts in when there are no tracks.
LevelMapMaker& LevelMapMaker::CameraTrack(engine::Vector2 from, engine::Vector2 to, float delay,
                                          int zoom) {
    tracks_.push_back({from, to, delay, zoom});
    return *this;
}

LevelMapMaker& LevelMapMaker::Mode(const std::string& gameMode) {
    gameMode_ = gameMode;
    return *this;
}

// Sets the limits without switching the mode. Json writes these and the move counts into every
// map, whichever mode it names.
LevelMapMaker& LevelMapMaker::ThreeStarTime(int minutes, int seconds, int secondsBetweenRatings) {
    threeStarMinutes_ = minutes;
    threeStarSeconds_ = seconds;
    secondsBetweenRatings_ = secondsBetweenRatings;
    return *this;
}

LevelMapMaker& LevelMapMaker::MoveCounts(int threeStars, int twoStars, int oneStar) {
    threeStarCount_ = threeStars;
    twoStarCount_ = twoStars;
    oneStarCount_ = oneStar;
    return *this;
}

LevelMapMaker& LevelMapMaker::Phone(bool on) {
    phone_ = on;
    return *this;
}

LevelMapMaker& LevelMapMaker::Debug(bool on) {
    debug_ = on;
    return *this;
}

std::string LevelMapMaker::Json() const {
    std::vector<int> path(kTiles * kTiles, 0);
    for (const Cell cell : walkable_) {
        const Tile tile = TileOf(cell);
        // Tiles left at 0 are empty in Tiled. Cell {2, 0} is tile {15, 13} and lands at 13 * 16 +
        // 15 = 223.
        path[static_cast<size_t>(tile.y * kTiles + tile.x)] = kFloorGid;
    }
    // One counter numbers the objects of all layers, so ids stay unique across the map. The
    // shopper takes 1.
    int id = 1;
    json shopper = CentreOf(id++, "Shopper", shopper_);
    // A one-element list in braces is an array for one compiler and a copy of
    // the element for another: every one-element array here is spelt out.
    shopper["properties"] = json::array(
        {Property("direction", "string", Assets::Scripts::InputDetection::ToString(facing_))});
    json items = json::array();
    for (const Placed& item : items_) {
        json object = CentreOf(id++, "Item " + item.kind, item.cell);
        object["properties"] = json::array({Property("ItemId", "string", item.kind)});
        items.push_back(object);
    }
    json tills = json::array();
    for (const Placed& till : tills_) {
        json object = CentreOf(id++, "Till", till.cell);
        object["properties"] = json::array({Property("first", "bool", till.kind == "first")});
        tills.push_back(object);
    }
    json npcs = json::array();
    for (const Person& person : standing_) {
        json object = CentreOf(id++, "NPC", person.cell);
        object["properties"] = {Property("type", "string", person.type),
                                Property("direction", "string", person.direction),
                                Property("animate", "bool", person.animate),
                                Property("pauseable", "bool", person.pauseable)};
        npcs.push_back(object);
    }
    for (const Route& route : walking_) {
        // The route's first waypoint is the object's own position, so a route needs at least one
        // waypoint.
        json object = CentreOf(id++, "NPC", route.waypoints.front());
        object.erase("point");
        json points = json::array();
        // Tiled stores polyline points relative to their object, so the first is always {0, 0}. A
        // step from cell {0, 0} to {1, 0} gives {0, -32}. The id 0 is a throwaway, as only the
        // coordinates of these objects are used.
        const json first = CentreOf(0, "", route.waypoints.front());
        for (const Cell cell : route.waypoints) {
            const json at = CentreOf(0, "", cell);
            points.push_back({{"x", at["x"].get<float>() - first["x"].get<float>()},
                              {"y", at["y"].get<float>() - first["y"].get<float>()}});
        }
        object["polyline"] = points;
        object["properties"] = {
            Property("type", "string", route.type), Property("loopBack", "bool", route.loopBack),
            Property("speed", "float", route.speed), Property("wait", "float", route.wait),
            Property("pauseable", "bool", route.pauseable)};
        npcs.push_back(object);
    }
    json spillages = json::array();
    for (const Cell cell : spillages_) {
        spillages.push_back(CentreOf(id++, "Spillage", cell));
    }
    json aisles = json::array();
    for (const Aisle& aisle : aisles_) {
        json object = CentreOf(id++, "Aisle", aisle.cell);
        object["properties"] = {Property("type", "string", aisle.type),
                                Property("initialDelay", "float", aisle.initialDelay),
                                Property("swingDelay", "float", aisle.swingDelay)};
        aisles.push_back(object);
    }
    json thief = json::array();
    if (thiefStealType_) {
        // The thief's own object sits on the shopper's cell; the candidate cells follow it as
        // separate points in the same layer.
        json object = CentreOf(id++, "Thief", shopper_);
        object["properties"] = json::array({Property("stealType", "string", *thiefStealType_)});
        thief.push_back(object);
        for (const Cell cell : thiefCandidates_) {
            thief.push_back(CentreOf(id++, "Candidate", cell));
        }
    }
    json tracks = json::array();
    // Works on a copy because this method is const: the stock flight goes into the text but never
    // into tracks_.
    std::vector<Track> flights = tracks_;
    if (flights.empty()) {
        flights.push_back({{0.0f, 0.0f}, {1.0f, 0.0f}, 0.5f, 15});
    }
    for (const Track& track : flights) {
        const engine::Vector2 from = PixelsOf(track.from);
        const engine::Vector2 to = PixelsOf(track.to);
        json object = PointAt(id++, "Track", from);
        object.erase("point");
        object["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", to.x - from.x}, {"y", to.y - from.y}}};
        object["properties"] = {Property("delay", "float", track.delay),
                                Property("zoom", "int", track.zoom)};
        tracks.push_back(object);
    }
    // These six layers are written even when they hold no objects. Floor and Walkable share the
    // same data, so floor is drawn exactly where the path is, and the path layer itself stays
    // hidden.
    json layers = {TileLayer(1, "Floor", path, true),
                   TileLayer(2, "Walkable", path, false),
                   ObjectLayer(3, "Shopper", json::array({shopper})),
                   ObjectLayer(4, "Items", items),
                   ObjectLayer(5, "Tills", tills),
                   ObjectLayer(6, "CameraTracks", tracks)};
    // The optional layers take the next free number, so their ids depend on which of them are
    // present.
    int layerId = 7;
    if (!npcs.empty()) {
        layers.push_back(ObjectLayer(layerId++, "NPCs", npcs));
    }
    if (!spillages.empty()) {
        layers.push_back(ObjectLayer(layerId++, "Spillages", spillages));
    }
    if (!aisles.empty()) {
        layers.push_back(ObjectLayer(layerId++, "SwingingAisles", aisles));
    }
    if (!thief.empty()) {
        layers.push_back(ObjectLayer(layerId++, "Thief", thief));
    }
    if (tillPickerLayer_) {
        json candidates = json::array();
        for (const Cell cell : tillPicker_) {
            candidates.push_back(CentreOf(id++, "Candidate", cell));
        }
        layers.push_back(ObjectLayer(layerId++, "TillPicker", candidates));
    }
    // Must come after the last layer is built, since both counters are stored as the next free
    // ids. With only a shopper and the stock flight, nextlayerid is 7 and nextobjectid is 3.
    const json map = {
        {"type", "map"},
        {"version", "1.8"},
        {"orientation", "isometric"},
        {"renderorder", "right-down"},
        {"infinite", false},
        {"width", kTiles},
        {"height", kTiles},
        {"tilewidth", 64},
        {"tileheight", 32},
        {"nextlayerid", layerId},
        {"nextobjectid", id},
        {"tilesets",
         json::array({{{"firstgid", 1}, {"source", "../tilesets/VuzizSupermarket.tsj"}}})},
        {"properties",
         {Property("levelId", "string", levelId_), Property("gameMode", "string", gameMode_),
          Property("threeStarMinutes", "int", threeStarMinutes_),
          Property("threeStarSeconds", "int", threeStarSeconds_),
          Property("secondsBetweenRatings", "int", secondsBetweenRatings_),
          Property("threeStarCount", "int", threeStarCount_),
          Property("twoStarCount", "int", twoStarCount_),
          Property("oneStarCount", "int", oneStarCount_), Property("phone", "bool", phone_),
          Property("introSpeed", "int", 1), Property("debugMode", "bool", debug_)}},
        {"layers", layers},
    };
    return map.dump();
}

// A refused map and a TiledError both mark the running test as failed and give an empty result.
// The failure does not stop the test, so the caller must check the result before using it.
std::optional<scenes::LevelMap> LevelMapMaker::Read() const {
    const std::string path = scenes::LevelMapReader::PathOf(ContentDir(), levelId_);
    try {
        scenes::LevelMapResult result =
            scenes::LevelMapReader::FromMap(engine::TiledLoader::ParseMap(Json(), path), levelId_);
        if (!result.level) {
            ADD_FAILURE() << "the test map was refused: " << result.error;
        }
        // The move is spelt out because a member of a local object is not moved from by itself on
        // return.
        return std::move(result.level);
    } catch (const engine::TiledError& error) {
        ADD_FAILURE() << "the test map could not be read: " << error.what();
        return std::nullopt;
    }
}

// For tests that expect the reader to turn the map down, so no failure is recorded. A TiledError
// is not caught here and passes on to the caller.
std::string LevelMapMaker::Refusal() const {
    const std::string path = scenes::LevelMapReader::PathOf(ContentDir(), levelId_);
    return scenes::LevelMapReader::FromMap(engine::TiledLoader::ParseMap(Json(), path), levelId_)
        .error;
}

}  // namespace levelsupport
