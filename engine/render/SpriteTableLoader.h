#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/SpriteTable.h"

namespace engine {

// A sprite table that cannot be read; the message names the file and what is wrong.
class SpriteTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads sprite tables:
//   {"pixelsPerUnit": 64,
//    "sprites": [{"name": "...", "image": "file.svg", "width": 64, "height": 96,
//                 "pivot": [0.5, 0.1],            // optional, default [0.5, 0.5]
//                 "border": [l, b, r, t],         // optional 9-slice edges, pixels
//                 "sortOffset": [x, y],           // optional, world units, depth sort only
//                 "pixelsPerUnit": 64}],          // optional, default the table's
//    "animations": [{"name": "<state>", "frames": ["sprite name", ...],
//                    "frameTime": 0.1, "loop": true,
//                    "events": [{"time": 0.5, "name": "..."}]}],   // optional
//    "transitions": [{"from": "A" or "", "to": "B",                  // optional
//                     "when": {"Param": true}, "atEnd": false}],
//    "defaultState": "A"}                                            // optional
// Image paths are relative to the table; a sprite's image is stored relative
// to the content folder. Unknown keys are ignored.
class SpriteTableLoader {
public:
    // tablePath is relative to contentDir. Throws SpriteTableError.
    static SpriteTable Load(const std::filesystem::path& contentDir, const std::string& tablePath);
    // Parses a table's text as if read from tablePath (relative to the content folder).
    static SpriteTable Parse(std::string_view json, const std::string& tablePath);
};

}  // namespace engine
