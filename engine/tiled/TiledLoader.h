#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledTileset.h"

namespace engine {

// Reads the map editor's JSON maps (.tmj) and tilesets (.tsj). External
// tilesets are read relative to the map's folder. Tile layer data may be a
// plain array or uncompressed base64; compressed data and missing required
// fields are refused. Every error throws TiledError naming the file and the
// fault; nothing crashes on a bad file.
class TiledLoader {
public:
    static TiledMap LoadMap(const std::filesystem::path& path);
    static TiledTileset LoadTileset(const std::filesystem::path& path);
    // Parses text as if read from path (external tilesets resolve against it).
    static TiledMap ParseMap(std::string_view json, const std::filesystem::path& path);
    static TiledTileset ParseTileset(std::string_view json, const std::filesystem::path& path);

    // Non-throwing: the map, or empty with the message in error.
    static std::optional<TiledMap> TryLoadMap(const std::filesystem::path& path,
                                              std::string& error);

    // A layer spans at most this many cells each way and holds at most
    // kMostTiles cells; a chunk lies at most this far from the origin.
    static constexpr int32_t kMostCellsAcross = 1 << 14;
    static constexpr int64_t kMostTiles = int64_t{1} << 22;
    // Object positions, sizes and ids stay within this many pixels (or units)
    // of zero, so that every later conversion to float or int is exact.
    static constexpr double kMostCoordinate = 1 << 24;
    static constexpr int32_t kMostTileSize = 4096;
};

}  // namespace engine
