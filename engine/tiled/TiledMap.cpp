/*
 * Searches a map's layer tree, decodes GIDs and converts between tile, cell and world coordinates.
 * GidAt gives a raw GID that still carries its flip bits, and ResolveGid splits it into tileset,
 * local id and flips. Layer pointers handed out point into the map's own vectors, so they hold
 * only while the map lives and its layers stay unchanged.
 */
#include "engine/tiled/TiledMap.h"

#include <cmath>

namespace engine {
namespace {

// A layer is tested before its children, and its children before its next sibling, so the first
// match in file order wins when names repeat.
const TiledLayer* FindIn(const std::vector<TiledLayer>& layers, const std::string& name) {
    for (const TiledLayer& layer : layers) {
        if (layer.name == name) {
            return &layer;
        }
        if (const TiledLayer* nested = FindIn(layer.layers, name)) {
            return nested;
        }
    }
    return nullptr;
}

void Flatten(const std::vector<TiledLayer>& layers, std::vector<const TiledLayer*>& out) {
    for (const TiledLayer& layer : layers) {
        if (layer.kind == TiledLayer::Kind::Group) {
            Flatten(layer.layers, out);
        } else {
            out.push_back(&layer);
        }
    }
}

}  // namespace

uint32_t TiledLayer::GidAt(int32_t tileX, int32_t tileY) const {
    // Tile coordinates are map-wide and the layer's origin may be negative: with x = -16, tileX =
    // -10 is column 6.
    const int32_t column = tileX - x;
    const int32_t row = tileY - y;
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return 0;
    }
    const size_t index =
        static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    // Rows are stored one after another: at width 10, row 2, column 3 is index 23. Data shorter
    // than the layer's size reads as empty.
    return index < data.size() ? data[index] : 0;
}

const TiledTile* TiledTileset::FindTile(int32_t localId) const {
    for (const TiledTile& tile : tiles) {
        if (tile.id == localId) {
            return &tile;
        }
    }
    return nullptr;
}

const TiledLayer* TiledMap::FindLayer(const std::string& name) const {
    return FindIn(layers, name);
}

std::vector<const TiledLayer*> TiledMap::AllLayers() const {
    std::vector<const TiledLayer*> out;
    Flatten(layers, out);
    return out;
}

std::optional<TiledTileRef> TiledMap::ResolveGid(uint32_t gid) const {
    const uint32_t bare = StripFlags(gid);
    if (bare == 0) {
        return std::nullopt;
    }
    const TiledMapTileset* best = nullptr;
    size_t bestIndex = 0;
    // The whole list is scanned, so tilesets need not be sorted by firstGid. With first GIDs 1 and
    // 101, GID 0x80000069 has bare value 105, which gives the second tileset, local id 4, flipped
    // horizontally.
    for (size_t i = 0; i < tilesets.size(); ++i) {
        const TiledMapTileset& candidate = tilesets[i];
        if (candidate.firstGid <= bare &&
            (best == nullptr || candidate.firstGid > best->firstGid)) {
            best = &candidate;
            bestIndex = i;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    TiledTileRef ref;
    ref.tilesetIndex = bestIndex;
    ref.localId = static_cast<int32_t>(bare - best->firstGid);
    // The flips must be read from gid, as bare has already lost them.
    ref.flipHorizontal = (gid & 0x80000000u) != 0;
    ref.flipVertical = (gid & 0x40000000u) != 0;
    ref.flipDiagonal = (gid & 0x20000000u) != 0;
    return ref;
}

Vector2 TiledMap::ObjectToTile(Vector2 pixels) const {
    const float across = static_cast<float>(IsIsometric() ? tileHeight : tileWidth);
    const float down = static_cast<float>(tileHeight);
    if (across <= 0.0f || down <= 0.0f) {
        return {};
    }
    return {pixels.x / across, pixels.y / down};
}

Vector2 TiledMap::TileToWorld(Vector2 tile) {
    return {(tile.x - tile.y) * 0.5f, -(tile.x + tile.y) * 0.25f};
}

Vector3Int TiledMap::TileToCell(int32_t tileX, int32_t tileY) {
    // The axes swap as well as change sign: tile (2, 5) becomes cell (-6, -3, 0), and CellToTile
    // turns that back into (2, 5).
    return {-tileY - 1, -tileX - 1, 0};
}

void TiledMap::CellToTile(Vector3Int cell, int32_t& tileX, int32_t& tileY) {
    tileX = -cell.y - 1;
    tileY = -cell.x - 1;
}

}  // namespace engine
