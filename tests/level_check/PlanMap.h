#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tiled/TiledMap.h"

namespace levelcheck::testing {

// A small level map made in memory from a plan: a row of the plan is a map row
// (tile y), a column a map column (tile x). Sliding right in a plan is SE, left
// NW, down SW, up NE.
//   #  outside (not walkable)     .  floor
//   S  the shopper's cell         A B C  an item of that kind
//   T  the first till             t  another till
//   @  the shopper's cell with an item A under its feet
struct Plan {
    std::string levelId = "MoveCountLevel1";
    std::string gameMode = "MoveCount";
    std::vector<std::string> rows;
    int64_t threeStarCount = 30;
};

inline engine::TiledProperty Property(std::string name, engine::TiledProperty::Value value,
                                      std::string type) {
    engine::TiledProperty property;
    property.name = std::move(name);
    property.type = std::move(type);
    property.value = std::move(value);
    return property;
}

inline engine::TiledObject Point(int32_t tileX, int32_t tileY,
                                 std::vector<engine::TiledProperty> properties) {
    engine::TiledObject object;
    object.shape = engine::TiledObject::Shape::Point;
    object.x = (tileX + 0.5) * 32.0;
    object.y = (tileY + 0.5) * 32.0;
    object.properties = engine::TiledProperties(std::move(properties));
    return object;
}

inline engine::TiledLayer ObjectLayer(std::string name, std::vector<engine::TiledObject> objects) {
    engine::TiledLayer layer;
    layer.name = std::move(name);
    layer.kind = engine::TiledLayer::Kind::Objects;
    layer.objects = std::move(objects);
    return layer;
}

inline engine::TiledMap MapOf(const Plan& plan) {
    engine::TiledMap map;
    map.path = "plan/" + plan.levelId + ".tmj";
    map.orientation = "isometric";
    map.tileWidth = 64;
    map.tileHeight = 32;
    map.height = static_cast<int32_t>(plan.rows.size());
    for (const std::string& row : plan.rows) {
        map.width = std::max(map.width, static_cast<int32_t>(row.size()));
    }
    map.tilesets.push_back({});
    map.properties = engine::TiledProperties(
        {Property("levelId", plan.levelId, "string"), Property("gameMode", plan.gameMode, "string"),
         Property("threeStarCount", plan.threeStarCount, "int"),
         Property("twoStarCount", plan.threeStarCount + 1, "int"),
         Property("oneStarCount", plan.threeStarCount + 2, "int")});

    engine::TiledLayer walkable;
    walkable.name = "Walkable";
    walkable.width = map.width;
    walkable.height = map.height;
    walkable.data.assign(static_cast<size_t>(map.width * map.height), 0u);
    std::vector<engine::TiledObject> shopper, items, tills;
    for (int32_t y = 0; y < map.height; ++y) {
        const std::string& row = plan.rows[static_cast<size_t>(y)];
        for (int32_t x = 0; x < static_cast<int32_t>(row.size()); ++x) {
            const char c = row[static_cast<size_t>(x)];
            if (c == '#') {
                continue;
            }
            walkable.data[static_cast<size_t>(y * map.width + x)] = 1u;
            if (c == 'S' || c == '@') {
                shopper.push_back(Point(x, y, {}));
            }
            if (c == 'A' || c == 'B' || c == 'C' || c == '@') {
                const std::string kind(1, c == '@' ? 'A' : c);
                items.push_back(Point(x, y, {Property("ItemId", kind, "string")}));
            } else if (c == 'T' || c == 't') {
                tills.push_back(Point(x, y, {Property("first", c == 'T', "bool")}));
            }
        }
    }
    engine::TiledObject track = Point(0, 0, {});
    track.shape = engine::TiledObject::Shape::Polyline;
    track.points = {{0.0f, 0.0f}, {32.0f, 32.0f}};
    map.layers = {walkable, ObjectLayer("Shopper", shopper), ObjectLayer("Items", items),
                  ObjectLayer("Tills", tills), ObjectLayer("CameraTracks", {track})};
    return map;
}

}  // namespace levelcheck::testing
