/*
 * Builds shared tile assets from the tiles of a tileset that have their own image, then places
 * them in a tilemap by decoding a layer's GIDs. MakeTiles has to run first, with its results
 * collected in the order of map.tilesets, because FillTilemap picks among them by tileset index.
 * Cells with the same tile are handed the same shared pointer.
 */
#include "engine/tiled/TiledTileFactory.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string RelativeTo(const std::string& path, const fs::path& contentDir) {
    if (contentDir.empty()) {
        return path;
    }
    // This works on the text of the paths without touching the disk: "game/assets/img/a.png"
    // against "game/assets" gives "img/a.png". The result is empty when no relative form exists,
    // such as between different roots, and then the path stays as it was.
    const fs::path relative = fs::path(path).lexically_relative(contentDir.lexically_normal());
    return relative.empty() ? path : relative.generic_string();
}

// The map editor pins an isometric tile's picture by its bottom edge, with
// the cell's lower vertex half a tile width in from the left, then shifts it
// by the tileset's offset (pixels, y down).
SpritePtr MakeSprite(const TiledTileset& tileset, const TiledTile& tile,
                     const fs::path& contentDir) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = fs::path(tile.image).stem().string();
    sprite->image = RelativeTo(tile.imagePath, contentDir);
    sprite->width = static_cast<float>(tile.imageWidth > 0 ? tile.imageWidth : tileset.tileWidth);
    sprite->height =
        static_cast<float>(tile.imageHeight > 0 ? tile.imageHeight : tileset.tileHeight);
    const float halfTile = static_cast<float>(tileset.tileWidth) * 0.5f;
    // The pivot is a fraction of the picture, measured from its bottom left. With 64-pixel tiles,
    // a 128 x 128 picture and offset (0, 16) it is (0.25, 0.125); raising the pivot is what moves
    // the picture down.
    sprite->pivot = {(halfTile - static_cast<float>(tileset.tileOffsetX)) / sprite->width,
                     static_cast<float>(tileset.tileOffsetY) / sprite->height};
    // A tileset without a tile width falls back to 64, which keeps the scale above zero.
    sprite->pixelsPerUnit = static_cast<float>(tileset.tileWidth > 0 ? tileset.tileWidth : 64);
    return sprite;
}

}  // namespace

std::unordered_map<int32_t, TiledTileFactory::TilePtr> TiledTileFactory::MakeTiles(
    const TiledTileset& tileset, const fs::path& contentDir) {
    std::unordered_map<int32_t, TilePtr> tiles;
    for (const TiledTile& tile : tileset.tiles) {
        // Tiles without a picture of their own get no entry, so FillTilemap counts their GIDs as
        // unmatched.
        if (tile.image.empty()) {
            continue;
        }
        SpritePtr sprite = MakeSprite(tileset, tile, contentDir);
        std::string name = sprite->name;
        // emplace keeps the first tile when an id repeats. The name was copied beforehand so that
        // moving it leaves the sprite's own name intact.
        tiles.emplace(tile.id, std::make_shared<const TileBase>(
                                   std::move(name), tile.properties.GetString("slot"), sprite));
    }
    return tiles;
}

int TiledTileFactory::FillTilemap(
    const TiledMap& map, const TiledLayer& layer,
    const std::vector<std::unordered_map<int32_t, TilePtr>>& tilesByTileset, Tilemap& tilemap) {
    int unmatched = 0;
    for (int32_t row = 0; row < layer.height; ++row) {
        for (int32_t column = 0; column < layer.width; ++column) {
            const int32_t tileX = layer.x + column;
            const int32_t tileY = layer.y + row;
            const uint32_t gid = layer.GidAt(tileX, tileY);
            // Empty cells are skipped before the look-up so that they don't add to unmatched. The
            // tilemap isn't cleared here, so skipped cells keep what they held.
            if (TiledMap::StripFlags(gid) == 0) {
                continue;
            }
            const auto ref = map.ResolveGid(gid);
            const TilePtr* tile = nullptr;
            // An unresolved GID, a tileset with no entry in tilesByTileset and an unknown local id
            // all leave tile null.
            if (ref && ref->tilesetIndex < tilesByTileset.size()) {
                const auto& tiles = tilesByTileset[ref->tilesetIndex];
                const auto found = tiles.find(ref->localId);
                tile = found != tiles.end() ? &found->second : nullptr;
            }
            if (tile == nullptr) {
                ++unmatched;
                continue;
            }
            tilemap.SetTile(TiledMap::TileToCell(tileX, tileY), *tile);
        }
    }
    return unmatched;
}

}  // namespace engine
