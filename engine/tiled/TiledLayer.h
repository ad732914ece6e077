#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledProperty.h"

namespace engine {

// A layer of a map. Tile layers keep their GIDs as written (flip flags
// included; TiledMap::ResolveGid decodes them); object layers their objects;
// groups their child layers.
struct TiledLayer {
    enum class Kind : int32_t { Tiles = 0, Objects = 1, Image = 2, Group = 3 };

    int64_t id = 0;
    std::string name;
    std::string type;  // the layer's class, if any
    Kind kind = Kind::Tiles;
    bool visible = true;
    double opacity = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    TiledProperties properties;

    // Tile layers: width x height GIDs, row-major; x/y place the layer's
    // first tile (non-zero for chunks of infinite maps, merged on load).
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> data;

    std::vector<TiledObject> objects;  // object layers, in file order
    std::vector<TiledLayer> layers;    // groups

    // The raw GID at a tile of the layer (0 outside it).
    uint32_t GidAt(int32_t tileX, int32_t tileY) const;
};

}  // namespace engine
