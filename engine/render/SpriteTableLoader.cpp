#include "engine/render/SpriteTableLoader.h"

namespace engine {

SpriteTable SpriteTableLoader::Load(const std::filesystem::path&, const std::string& tablePath) {
    throw SpriteTableError(tablePath + ": sprite table loading is not built yet");
}

SpriteTable SpriteTableLoader::Parse(std::string_view, const std::string& tablePath) {
    throw SpriteTableError(tablePath + ": sprite table loading is not built yet");
}

}  // namespace engine
