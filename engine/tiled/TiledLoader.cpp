#include "engine/tiled/TiledLoader.h"

namespace engine {

TiledMap TiledLoader::LoadMap(const std::filesystem::path& path) {
    throw TiledError(path.string() + ": map loading is not built yet");
}

TiledTileset TiledLoader::LoadTileset(const std::filesystem::path& path) {
    throw TiledError(path.string() + ": tileset loading is not built yet");
}

TiledMap TiledLoader::ParseMap(std::string_view, const std::filesystem::path& path) {
    throw TiledError(path.string() + ": map loading is not built yet");
}

TiledTileset TiledLoader::ParseTileset(std::string_view, const std::filesystem::path& path) {
    throw TiledError(path.string() + ": tileset loading is not built yet");
}

std::optional<TiledMap> TiledLoader::TryLoadMap(const std::filesystem::path& path,
                                                std::string& error) {
    try {
        return LoadMap(path);
    } catch (const TiledError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace engine
