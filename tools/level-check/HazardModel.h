#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "level/Character/SlideGrid.h"
#include "scenes/LevelMap.h"
#include "tools/level-check/AisleRhythm.h"

namespace levelcheck {

// What a level's hazards do to the shopper's time, on a clock of frames at 60
// a second: the crawl past puddles and people standing still, and the sweeps
// of the swinging aisles over their neighbour cells. A move-count level has no
// puddles or people (the mode removes them), so nothing crawls there.
//
// People walking a route are left out: where the shopper meets one depends on
// where it is on its route, so a level with them is proved by its replay.
class HazardModel {
public:
    using Cell = Assets::Scripts::Character::SlideGrid::Cell;

    // Seconds of one step (0.559 world units) at full speed and at a crawl:
    // the shopper walks on through cell after cell within a frame, so a slide
    // takes the sum of its steps' times, rounded up to whole frames.
    static constexpr double kStepLength = 0.5590169943749474;
    static constexpr double kWalkSpeed = 7.0;
    static constexpr double kCrawlSpeed = 0.25;
    // The till's trigger meets the shopper's this far (world units, their two
    // radii) before the shopper reaches the till cell's standing point.
    static constexpr double kTillReach = 0.27;
    // Frames kept clear on both sides of a sweep: the shopper's collider
    // reaches into a cell a little before its centre does.
    static constexpr int64_t kSweepMargin = 3;

    struct Aisle {
        Cell cell;
        AisleRhythm rhythm;
    };

    explicit HazardModel(const scenes::LevelMap& level);

    double StepSpeed(Cell from, Cell to) const;
    double StepSeconds(Cell from, Cell to) const { return kStepLength / StepSpeed(from, to); }
    // The first sweep of any aisle over `cell` sharing a frame with [from, to]
    // (aisle clock).
    std::optional<AisleRhythm::Sweep> FirstSweep(Cell cell, int64_t from, int64_t to) const;
    bool IsSwept(Cell cell) const { return sweeps_.contains(cell); }

    const std::vector<Aisle>& Aisles() const { return aisles_; }
    // From this frame on every aisle swings in its steady rhythm.
    int64_t SteadyFrame() const { return steady_; }
    // Frames after which all aisles together repeat (0 without aisles),
    // bounded so that a checker run stays short.
    int64_t CycleFrames() const { return cycle_; }
    size_t WalkingPeople() const { return walkingPeople_; }

private:
    struct Neighbour {
        size_t aisle;
        Assets::Scripts::InputDetection::InputDirection direction;  // from the aisle to the cell
    };

    std::unordered_set<Cell> spillages_;
    std::unordered_set<Cell> people_;
    std::vector<Aisle> aisles_;
    std::unordered_map<Cell, std::vector<Neighbour>> sweeps_;
    int64_t steady_ = 0;
    int64_t cycle_ = 0;
    size_t walkingPeople_ = 0;
};

// The cell of a placement's standing point on the level's default grid.
HazardModel::Cell CellOf(engine::Vector3 standingPoint);
// Where a cell lies in the map editor: "(column, row)" of the map's tiles.
std::string WhereOnMap(HazardModel::Cell cell);

}  // namespace levelcheck
