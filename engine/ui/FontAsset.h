#pragma once

#include <string>

namespace engine {

// A font as content names it: a display name and a font file. The renderer
// looks the file up in the content's fonts folder, then in the system's font
// folders, so no machine path is ever written down.
struct FontAsset {
    std::string name;
    std::string file;

    bool operator==(const FontAsset&) const = default;
    bool Empty() const { return file.empty(); }
};

}  // namespace engine
