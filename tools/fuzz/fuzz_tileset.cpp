// The tileset reader: refused with a message naming the file, or read whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledTileFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path content(PLENKOR_FUZZ_CONTENT_DIR);
    try {
        // Fuzzed.tsj only labels the text, which is passed in directly; the label is what the
        // refusal check below looks for.
        const engine::TiledTileset tileset =
            engine::TiledLoader::ParseTileset(text, content / "tilesets" / "Fuzzed.tsj");
        // Tile making sits inside the try too, so a TiledError from it must also name Fuzzed.tsj,
        // while an exception of another type escapes and ends the run.
        engine::TiledTileFactory::MakeTiles(tileset, content);
    } catch (const engine::TiledError& error) {
        fuzz::Require(std::string_view(error.what()).find("Fuzzed.tsj") != std::string_view::npos,
                      "a refused tileset names its file");
    }
    return 0;
}
