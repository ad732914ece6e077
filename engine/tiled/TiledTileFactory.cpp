#include "engine/tiled/TiledTileFactory.h"

namespace engine {

std::unordered_map<int32_t, TiledTileFactory::TilePtr> TiledTileFactory::MakeTiles(
    const TiledTileset&, const std::filesystem::path&) {
    return {};
}

int TiledTileFactory::FillTilemap(const TiledMap&, const TiledLayer&,
                                  const std::vector<std::unordered_map<int32_t, TilePtr>>&,
                                  Tilemap&) {
    return 0;
}

}  // namespace engine
