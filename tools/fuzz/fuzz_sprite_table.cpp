// The sprite and animation table reader: refused with a message naming the
// table, or a table whose animations all have frames and a positive frame time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::SpriteTable table =
            engine::SpriteTableLoader::Parse(text, "sprites/Fuzzed/Fuzzed.sprites.json");
        if (const auto controller = table.Controller()) {
            for (const engine::AnimationClip& clip : controller->States()) {
                fuzz::Require(!clip.frames.empty() && clip.frameTime > 0.0f,
                              "an animation has frames and time");
            }
        }
    } catch (const engine::SpriteTableError& error) {
        fuzz::Require(
            std::string_view(error.what()).find("Fuzzed.sprites.json") != std::string_view::npos,
            "a refused table names its file");
    }
    return 0;
}
