#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A table of named colour sets, as designers write interface themes:
//   {"entries": [{"id": "<name>", "<colour name>": "#rrggbb" | "#rrggbbaa" | [r, g, b, a]}]}
// with channels 0..1 in the array form. Reading it knows nothing of what the
// ids or colour names mean.
class ColorTableFile {
public:
    struct Entry {
        std::string id;
        std::map<std::string, Color> colors;
    };

    // The entries in file order; on failure none, with a message that names
    // the file and what is wrong.
    static std::optional<std::vector<Entry>> Read(const std::string& path, std::string& error);
    static std::optional<std::vector<Entry>> Parse(const std::string& text, std::string& error);
};

}  // namespace engine
