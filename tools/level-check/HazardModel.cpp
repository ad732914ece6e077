/*
 * Sorts a level's hazards into lookups by cell, so that a route search can ask what a step costs
 * and when a cell is swept. The constructor fills the lookups and the common rhythm of the aisles;
 * the queries afterwards only read them. Timing within one aisle is left to its AisleRhythm, and
 * this code picks the earliest answer among the aisles around a cell.
 */
#include "tools/level-check/HazardModel.h"

#include <algorithm>
#include <numeric>

#include "engine/grid/IsometricGrid.h"
#include "engine/tiled/TiledMap.h"
#include "level/Character/SlideRule.h"
#include "scenes/level/kinds/NPCsKind.h"
#include "scenes/level/kinds/SpillagesKind.h"

namespace levelcheck {

using Assets::Scripts::Character::SlideRule;
using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::InputDetection::InputDirection;

namespace {

// Longer common cycles are cut here: a designer's aisles that only repeat
// after a minute are checked over the first minute of their rhythm.
constexpr int64_t kLongestCycle = 60 * AisleRhythm::kFramesPerSecond;

constexpr InputDirection kDirections[] = {InputDirection::NE, InputDirection::SE,
                                          InputDirection::SW, InputDirection::NW};

}  // namespace

HazardModel::Cell CellOf(engine::Vector3 standingPoint) {
    return engine::IsometricGrid().LocalToCell(standingPoint);
}

std::string WhereOnMap(HazardModel::Cell cell) {
    int32_t column = 0;
    int32_t row = 0;
    engine::TiledMap::CellToTile(cell, column, row);
    std::string place = "(";
    place.append(std::to_string(column)).append(", ").append(std::to_string(row)).append(")");
    return place;
}

HazardModel::HazardModel(const scenes::LevelMap& level) {
    if (level.gameMode == GameMode::Timer) {
        for (const auto& spillage : level.Objects<scenes::LevelSpillagePlacement>()) {
            spillages_.insert(CellOf(spillage.position));
        }
        for (const auto& person : level.Objects<scenes::LevelNPCPlacement>()) {
            if (person.isStatic) {
                people_.insert(CellOf(person.position));
            } else {
                ++walkingPeople_;
            }
        }
    }
    for (const auto& placement : level.Objects<scenes::LevelSwingingAislePlacement>()) {
        const AisleRhythm rhythm(placement);
        const Aisle aisle{CellOf(placement.position), rhythm};
        for (const InputDirection direction : kDirections) {
            // The index is the place this aisle takes when it is pushed at the end of the loop
            // body, so that push must stay after this loop. A cell between two aisles collects an
            // entry from each.
            sweeps_[SlideRule::Neighbour(aisle.cell, direction)].push_back(
                {aisles_.size(), direction});
        }
        // The latest first swing wins, since before it at least one aisle is still in its initial
        // delay.
        steady_ = std::max(steady_, rhythm.FirstSwingFrame());
        // Zero means no aisle has been seen yet; lcm with zero would stay zero, so the first cycle
        // is taken as it is. Cycles of 240 and 360 frames then give 720.
        cycle_ = cycle_ == 0 ? rhythm.CycleFrames()
                             : std::min(kLongestCycle, std::lcm(cycle_, rhythm.CycleFrames()));
        aisles_.push_back(aisle);
    }
}

// A spillage slows the step into it; a person every step onto or off its cell.
double HazardModel::StepSpeed(Cell from, Cell to) const {
    // Leaving a puddle is at full speed, so from is not looked up among the spillages. A step
    // takes about 0.08 s walking and 2.24 s crawling.
    if (spillages_.contains(to) || people_.contains(from) || people_.contains(to)) {
        return kCrawlSpeed;
    }
    return kWalkSpeed;
}

std::optional<AisleRhythm::Sweep> HazardModel::FirstSweep(Cell cell, int64_t from,
                                                          int64_t to) const {
    const auto found = sweeps_.find(cell);
    if (found == sweeps_.end()) {
        return std::nullopt;
    }
    std::optional<AisleRhythm::Sweep> first;
    for (const Neighbour& neighbour : found->second) {
        const auto sweep =
            aisles_[neighbour.aisle].rhythm.FirstSweep(neighbour.direction, from, to);
        // Sweeps all last kHalfSwingFrames, so two with the same start are equal and it does not
        // matter which is kept.
        if (sweep && (!first || sweep->start < first->start)) {
            first = sweep;
        }
    }
    return first;
}

}  // namespace levelcheck
