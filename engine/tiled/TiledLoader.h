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
};

}  // namespace engine
