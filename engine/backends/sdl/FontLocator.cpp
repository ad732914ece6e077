/*
 * Turns a font name, or the lack of one, into the path of an existing file. Both lookups test
 * fixed places first and walk the system font folders only when those fail; an empty string means
 * nothing was found.
 */
#include "engine/backends/sdl/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine::sdl {

namespace {

constexpr const char* kFallbackFileName = "DejaVuSans.ttf";
constexpr const char* kDebianLocation = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSystemFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::string& OverridePath() {
    static std::string path;
    return path;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string SearchFolders(const std::filesystem::path& fileName) {
    for (const char* folder : kSystemFontFolders) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        // A folder that is missing or fails midway ends its own walk, and the next one is tried.
        for (; !error && it != std::filesystem::recursive_directory_iterator();
             it.increment(error)) {
            if (it->path().filename() == fileName) {
                return it->path().string();
            }
        }
    }
    return {};
}

}  // namespace

void FontLocator::SetOverride(std::string path) {
    OverridePath() = std::move(path);
}

std::string FontLocator::FallbackFont() {
    // The walk over the folders is slow, so its result, even an empty one, is kept from the first
    // call on. The environment and the override are looked at on each call, so a later SetOverride
    // still counts.
    static const std::string searched = [] {
        if (IsFile(kDebianLocation)) {
            return std::string(kDebianLocation);
        }
        return SearchFolders(kFallbackFileName);
    }();
    if (const char* fromEnvironment = std::getenv("PLENKOR_FONT");
        fromEnvironment != nullptr && IsFile(fromEnvironment)) {
        return fromEnvironment;
    }
    if (IsFile(OverridePath())) {
        return OverridePath();
    }
    return searched;
}

std::string FontLocator::Find(const std::string& file, const std::filesystem::path& contentFolder) {
    if (file.empty()) {
        return {};
    }
    const std::filesystem::path name(file);
    if (name.is_absolute()) {
        return IsFile(file) ? file : std::string();
    }
    for (const std::filesystem::path& candidate :
         {contentFolder / name, contentFolder / "fonts" / name}) {
        // Without a content folder the candidates would be relative to the working directory, so
        // they are skipped.
        if (!contentFolder.empty() && IsFile(candidate.string())) {
            return candidate.string();
        }
    }
    // Only the last part of the name is searched for: "truetype/dejavu/DejaVuSans.ttf" matches a
    // DejaVuSans.ttf in any subfolder, and the first one met wins.
    return SearchFolders(name.filename());
}

}  // namespace engine::sdl
