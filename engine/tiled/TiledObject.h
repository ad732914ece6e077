#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/tiled/TiledProperty.h"

namespace engine {

// An object of an object layer, in the map's pixel coordinates (for an
// isometric map, the projected space described in TiledMap).
struct TiledObject {
    enum class Shape : int32_t {
        Rectangle = 0,
        Point = 1,
        Ellipse = 2,
        Polygon = 3,
        Polyline = 4,
        Tile = 5,
        Text = 6
    };

    int64_t id = 0;
    std::string name;
    std::string type;  // "type" (older files) or "class" (newer), whichever is set
    Shape shape = Shape::Rectangle;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double rotation = 0.0;  // degrees clockwise
    bool visible = true;
    uint32_t gid = 0;  // tile objects: the tile, flip flags removed
    // Polygon / polyline points relative to (x, y).
    std::vector<Vector2> points;
    TiledProperties properties;

    Vector2 Position() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace engine
