// The sound table reader: refused with a message naming the table, or
// entries with ids, files and volumes from 0 to 1.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"
#include "engine/audio/SoundTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto entries = engine::SoundTableFile::Parse(text, "audio/sounds.json", error);
    if (!entries) {
        fuzz::Require(error.find("audio/sounds.json") != std::string::npos,
                      "a refusal names the table");
        return 0;
    }
    for (const auto& entry : *entries) {
        fuzz::Require(entry.volume >= 0.0f && entry.volume <= 1.0f, "a volume lies in 0..1");
    }
    return 0;
}
