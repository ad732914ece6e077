// The game's configuration files. The first byte picks a file; the rest of the
// input replaces it in a copy of the content folder whose other files are the
// shipped ones. Any text is refused with a message naming that file, or read.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzChecks.h"
#include "engine/ui/ColorTableFile.h"
#include "scenes/GameContent.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 7> kFiles = {
    "config/level.json", "config/characters.json", "config/trolleys.json", "config/items.json",
    "config/hud.json",   "tilesets/looks.json",    "config/uiThemes.json"};

// Links to every shipped file, made once: one file at a time is replaced.
fs::path ContentCopy() {
    static const fs::path copy = [] {
        const fs::path shipped(PLENKOR_FUZZ_CONTENT_DIR);
        const fs::path folder =
            fs::temp_directory_path() / ("plenkor-fuzz-config-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path target = folder / fs::relative(entry.path(), shipped);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
        return folder;
    }();
    return copy;
}

void Read(const fs::path& folder, const fs::path& file, const std::string& text) {
    if (file.filename() == "uiThemes.json") {
        std::string error;
        engine::ColorTableFile::Parse(text, error);
        return;
    }
    try {
        scenes::GameContent content(folder);
    } catch (const scenes::ContentError& error) {
        const std::string message = error.what();
        fuzz::Require(message.starts_with(folder.string()) || message.starts_with("config/"),
                      "a refusal names the file first");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const fs::path folder = ContentCopy();
    const fs::path file = folder / kFiles[data[0] % kFiles.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const fs::path shipped = fs::read_symlink(file);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
    Read(folder, file, text);
    fs::remove(file);
    fs::create_symlink(shipped, file);
    return 0;
}
