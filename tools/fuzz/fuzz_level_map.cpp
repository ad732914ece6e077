// The level map reader: any text is either refused with a message naming the
// file or gives a map whose layers hold exactly the cells they claim and
// whose every tile id finds its tileset or none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledLoader.h"

namespace {

void CheckLayers(const std::vector<engine::TiledLayer>& layers) {
    for (const engine::TiledLayer& layer : layers) {
        if (layer.kind == engine::TiledLayer::Kind::Tiles) {
            fuzz::Require(layer.width >= 0 && layer.height >= 0, "a layer's size is not negative");
            fuzz::Require(layer.data.size() ==
                              static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height),
                          "a layer holds exactly its cells");
        }
        CheckLayers(layer.layers);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Beside the shipped levels, so that a map's external tilesets are read too.
    const std::filesystem::path path =
        std::filesystem::path(PLENKOR_FUZZ_CONTENT_DIR) / "levels" / "Fuzzed.tmj";
    try {
        const engine::TiledMap map = engine::TiledLoader::ParseMap(text, path);
        CheckLayers(map.layers);
        for (const engine::TiledLayer& layer : map.layers) {
            for (const uint32_t gid : layer.data) {
                if (const auto found = map.ResolveGid(gid)) {
                    fuzz::Require(found->tilesetIndex < map.tilesets.size(),
                                  "a tile's tileset exists");
                }
            }
        }
    } catch (const engine::TiledError& error) {
        fuzz::Require(std::string_view(error.what()).find("Fuzzed.tmj") != std::string_view::npos,
                      "a refused map names its file");
    }
    return 0;
}
