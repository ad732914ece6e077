#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/grid/Vector3Int.h"
#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledProperty.h"
#include "engine/tiled/TiledTileset.h"

namespace engine {

// A tileset as the map uses it: its first GID and the tileset itself.
struct TiledMapTileset {
    uint32_t firstGid = 1;
    TiledTileset tileset;
};

// A decoded GID: which tileset, which tile, which flips.
struct TiledTileRef {
    size_t tilesetIndex = 0;  // into TiledMap::tilesets
    int32_t localId = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool flipDiagonal = false;
};

// A map as plain data, and the conversions between its coordinates and ours.
//
// Isometric object coordinates are in a projected space where a tile is a
// square of side tileheight: tileX = x / tileheight, tileY = y / tileheight
// (both divided by tileheight). Tile (tileX, tileY) of the map is drawn as the
// diamond with its top vertex at tile coordinates (tileX, tileY).
//
// Our world (one cell = 1 x 0.5 units, y up) puts the top vertex of map tile
// (0, 0) at world (0, 0): world = ((tileX - tileY) / 2, -(tileX + tileY) / 4).
// The map's tile (tx, ty) is our grid cell (-ty - 1, -tx - 1) of a tilemap at
// the origin (see IsometricGrid), so a point object at the middle of a map
// tile lands on the middle of the matching cell, the cell's standing point.
// Orthogonal maps use tileX = x / tilewidth instead; the rest is the same.
struct TiledMap {
    std::string path;  // the file it was read from, as given
    std::string orientation;
    int32_t width = 0;   // tiles
    int32_t height = 0;  // tiles
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    bool infinite = false;
    std::vector<TiledLayer> layers;         // in file order (bottom first); groups nested
    std::vector<TiledMapTileset> tilesets;  // in file order
    TiledProperties properties;

    bool IsIsometric() const { return orientation == "isometric"; }

    // Depth-first search through groups; null when absent.
    const TiledLayer* FindLayer(const std::string& name) const;
    // Every layer with groups flattened, in drawing order.
    std::vector<const TiledLayer*> AllLayers() const;

    // GID 0 is empty; flip flags are masked off; the tileset is the one with
    // the largest firstgid <= gid. Empty when no tileset holds the GID.
    std::optional<TiledTileRef> ResolveGid(uint32_t gid) const;
    static constexpr uint32_t kFlipFlags = 0xF0000000u;
    static uint32_t StripFlags(uint32_t gid) { return gid & ~kFlipFlags; }

    // Pixel (object) coordinates -> fractional tile coordinates.
    Vector2 ObjectToTile(Vector2 pixels) const;
    // Fractional tile coordinates -> our world (see above).
    static Vector2 TileToWorld(Vector2 tile);
    Vector2 ObjectToWorld(Vector2 pixels) const { return TileToWorld(ObjectToTile(pixels)); }
    // The map's tile -> our grid cell, and back.
    static Vector3Int TileToCell(int32_t tileX, int32_t tileY);
    static void CellToTile(Vector3Int cell, int32_t& tileX, int32_t& tileY);
};

}  // namespace engine
