#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/grid/TileBase.h"
#include "engine/grid/Tilemap.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledTileset.h"

namespace engine {

// Turns image-collection tilesets into tile assets and map tile layers into
// tilemap contents.
class TiledTileFactory {
public:
    using TilePtr = std::shared_ptr<const TileBase>;

    // One tile per tileset tile with an image, keyed by local id: name = the
    // image's file name without extension, slot = its "slot" property, sprite
    // = its image (relative to contentDir) pinned at its bottom centre, at
    // pixelsPerUnit = the tileset's tile width (one cell wide).
    static std::unordered_map<int32_t, TilePtr> MakeTiles(const TiledTileset& tileset,
                                                          const std::filesystem::path& contentDir);

    // Fills tilemap with the layer's tiles (cell = TiledMap::TileToCell).
    // tilesByTileset[i] holds the tiles of map.tilesets[i]. Returns the number
    // of GIDs that matched no tile (left empty).
    static int FillTilemap(const TiledMap& map, const TiledLayer& layer,
                           const std::vector<std::unordered_map<int32_t, TilePtr>>& tilesByTileset,
                           Tilemap& tilemap);
};

}  // namespace engine
