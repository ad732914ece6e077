#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/InputDetection/InputDirection.h"
#include "scenes/LevelMap.h"
#include "tools/level-check/LevelSolver.h"

namespace levelcheck {

// What the checker found out about one level.
struct LevelReport {
    std::string level;  // the level's id, for example "MoveCountLevel2"
    Assets::Scripts::GameModes::GameMode mode = Assets::Scripts::GameModes::GameMode::Timer;
    std::optional<std::vector<Assets::Scripts::InputDetection::InputDirection>> solution;
    // The best route that dodges every aisle sweep: the fastest in a timer
    // level, the one of fewest swipes in a move-count level.
    std::optional<LevelSolver::TimedRoute> best;
    // "<levelId>: <check>: <what is wrong, naming the object and where it is>"
    std::vector<std::string> faults;
    // What the checker cannot decide, and what proves it instead.
    std::vector<std::string> notes;
    int64_t aisleCycleFrames = 0;

    bool Passed() const { return faults.empty(); }
    // "<levelId>: fewest=<n> solution=<NE,SE,...>", or empty when nothing wins.
    std::string Line() const;
    // "  fastest=<s>s route=<NE,SE+0.50s,...>" (a wait in seconds before a
    // swipe), or "  timed fewest=<n> route=..." in a move-count level with
    // aisles; empty when there is nothing to add to Line().
    std::string RouteLine() const;
    // "plan <levelId>: phase=<frames> cycle=<frames> swipes=<NE@0,SW@37,...>":
    // the best route's swipes by frame from the first, with the aisles' clock
    // at the first swipe and the frames after which their rhythm repeats (0:
    // no aisles), for writing a replay; empty without a route.
    std::string PlanLine() const;
};

// The checks a shipped level must pass: its star values are in order, it can
// be won, its shopping list fits on screen, three stars can be reached (in a
// timer level by the fastest route, in a move-count level by the fewest
// swipes), and the shopper does not start where an aisle sweeps.
class LevelChecker {
public:
    static constexpr size_t kMaxListItems = 5;

    static LevelReport Check(const scenes::LevelMap& level);
    // Reads the map through the game's reader (the scene is the file's name)
    // and checks it; a map the reader refuses is one fault.
    static LevelReport CheckFile(const std::string& path);
};

}  // namespace levelcheck
