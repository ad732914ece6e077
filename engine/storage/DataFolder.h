#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps what it writes for the player: the save file,
// preferences and local analytics. Resolving never creates the folder; the
// first write does.
class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "PLENKOR_DATA_DIR";
    static constexpr const char* kAppFolderName = "plenkor";

    // In order: the command line (--data-dir), PLENKOR_DATA_DIR,
    // $XDG_DATA_HOME/plenkor (when absolute), ~/.local/share/plenkor.
    static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& commandLineFolder = std::nullopt);
};

}  // namespace engine
