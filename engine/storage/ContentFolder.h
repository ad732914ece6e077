#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game reads its levels, pictures, sounds and texts. An installed
// game keeps them in share/plenkor beside the bin/ folder of its executable,
// so a tree installed into any prefix, or moved afterwards, still finds them;
// a game run from its build tree falls back to the folder it was built from.
class ContentFolder {
public:
    // Relative to the folder that holds the executable.
    static constexpr const char* kInstalledRelativePath = "../share/plenkor";
    // A folder counts as content only when it holds this file.
    static constexpr const char* kMarkerFile = "fonts.json";

    // In order: the command line (--content), the installed folder beside
    // executable, buildFolder (the source tree's, for a game run where it was built).
    static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& commandLineFolder,
        const std::filesystem::path& executable, const std::filesystem::path& buildFolder);

    // The running program's own file; empty where the system does not say.
    static std::filesystem::path RunningExecutable();
};

}  // namespace engine
