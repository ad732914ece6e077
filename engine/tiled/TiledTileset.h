#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tiled/TiledProperty.h"

namespace engine {

// One tile of a tileset that carries its own data (image, class, properties).
struct TiledTile {
    int32_t id = 0;    // local id within the tileset
    std::string type;  // "type" or "class"
    // Image of an image-collection tile: as written in the file, and resolved
    // against the tileset file's folder.
    std::string image;
    std::string imagePath;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    TiledProperties properties;
};

// A tileset: an image collection (one picture per tile) or a single image
// cut into tiles (image + columns).
struct TiledTileset {
    std::string name;
    std::string sourcePath;  // the .tsj file, when the tileset lives in its own file
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    int32_t tileCount = 0;
    int32_t columns = 0;
    int32_t tileOffsetX = 0;
    int32_t tileOffsetY = 0;
    std::string image;  // single-image tilesets
    std::string imagePath;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    std::vector<TiledTile> tiles;  // tiles with data, in file order
    TiledProperties properties;

    const TiledTile* FindTile(int32_t localId) const;
};

}  // namespace engine
