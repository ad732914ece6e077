#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// Finds font files. The fallback, used when a text's own font is missing, is
// the file named by the environment variable PLENKOR_FONT, then an override
// set by the application, then DejaVu Sans at its standard Debian location,
// then DejaVu Sans anywhere in the system font folders. Empty when none exists.
class FontLocator {
public:
    static void SetOverride(std::string path);
    static std::string FallbackFont();

    // A font file as content names it: a path relative to the content folder
    // or its "fonts" folder, a path under a system font folder
    // ("truetype/dejavu/DejaVuSans.ttf"), or a file name found anywhere in the
    // system font folders. Empty when it is none of these.
    static std::string Find(const std::string& file, const std::filesystem::path& contentFolder);
};

}  // namespace engine::sdl
