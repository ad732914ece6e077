#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound table file: a JSON array of {"id", "file", "volume", "loop"}, the
// file relative to the table. Reading it knows nothing of what the ids mean.
class SoundTableFile {
public:
    struct Entry {
        std::string id;
        std::string file;  // as written in the table
        std::string path;  // resolved against the table's folder
        float volume = 1.0f;
        bool loop = false;
    };

    // The entries in file order; on failure none, with a message that names
    // the file and what is wrong with it.
    static std::optional<std::vector<Entry>> Read(const std::string& path, std::string& error);
    // The same for text read from path (the sounds resolve against its folder).
    static std::optional<std::vector<Entry>> Parse(std::string_view text, const std::string& path,
                                                   std::string& error);
};

}  // namespace engine
