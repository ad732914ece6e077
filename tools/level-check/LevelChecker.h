#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/InputDetection/InputDirection.h"
#include "scenes/LevelMap.h"

namespace levelcheck {

// What the checker found out about one level.
struct LevelReport {
    std::string level;  // the level's id, for example "MoveCountLevel2"
    std::optional<std::vector<Assets::Scripts::InputDetection::InputDirection>> solution;
    std::vector<std::string> faults;  // each names the level and the check that failed

    bool Passed() const { return faults.empty(); }
    // "<levelId>: fewest=<n> solution=<NE,SE,...>", or empty when nothing wins.
    std::string Line() const;
};

// The checks a shipped level must pass: it can be won, its shopping list fits
// on screen, and in a move-count level the three-star count can be reached.
class LevelChecker {
public:
    static constexpr size_t kMaxListItems = 5;

    static LevelReport Check(const scenes::LevelMap& level);
    // Reads the map through the game's reader (the scene is the file's name)
    // and checks it; a map the reader refuses is one fault.
    static LevelReport CheckFile(const std::string& path);
};

}  // namespace levelcheck
