/*
 * Judges whether a level can be won and whether its star values can be reached, and words the
 * result as faults, notes and printable lines. Check first tests what needs no route, then asks
 * LevelSolver for the fewest swipes, and only if there are some for a route timed against the
 * aisles. Each stage that fails adds its fault and ends the check, so later stages can rely on the
 * earlier results. The report's line methods return an empty string for results that were never
 * reached.
 */
#include "tools/level-check/LevelChecker.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "level/Character/SlideRule.h"
#include "progress/SavedData/LevelId.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "scenes/level/kinds/SwingingAislesKind.h"

namespace levelcheck {

using Assets::Scripts::Character::Slide;
using Assets::Scripts::Character::SlideRule;
using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::InputDetection::InputDirection;

namespace {

// Rounds to two decimals for display only. A time of 30.004 s prints as 30.00 yet still counts as
// beyond a limit of 30, because the checks compare the unrounded value.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", seconds);
    return text;
}

std::string Moves(const std::vector<InputDirection>& moves) {
    std::string text;
    for (const InputDirection move : moves) {
        text +=
            std::string(text.empty() ? "" : ",") + Assets::Scripts::InputDetection::ToString(move);
    }
    return text;
}

// A wait is written after its move in seconds, so 45 frames add "+0.75s"; a move without a wait
// gets no suffix.
std::string TimedMoves(const LevelSolver::TimedRoute& route) {
    std::string text;
    for (const LevelSolver::TimedMove& move : route.moves) {
        text += std::string(text.empty() ? "" : ",") +
                Assets::Scripts::InputDetection::ToString(move.direction);
        if (move.waitFrames > 0) {
            text.append("+")
                .append(Seconds(static_cast<double>(move.waitFrames) /
                                static_cast<double>(AisleRhythm::kFramesPerSecond)))
                .append("s");
        }
    }
    return text;
}

// The aisles whose cells the swipes pass when aisles do not block.
std::set<std::string> AislesOnTheWay(const scenes::LevelMap& level,
                                     const std::vector<InputDirection>& moves) {
    // The same blocking switch as in the solve that found these moves, so that the slides replayed
    // here stop where they did there.
    const LevelSolver open(level, false);
    std::set<HazardModel::Cell> passed;
    HazardModel::Cell at = open.Start();
    for (const InputDirection move : moves) {
        // Each slide starts where the last one stopped, so the moves must be replayed in order and
        // from the solver's start.
        const Slide slide = SlideRule::Run(open.Grid(), at, move);
        passed.insert(slide.passed.begin(), slide.passed.end());
        at = slide.stop;
    }
    std::set<std::string> aisles;
    for (const HazardModel::Aisle& aisle : open.Hazards().Aisles()) {
        // Only an aisle whose own cell is crossed counts; crossing a neighbour cell that it sweeps
        // does not.
        if (passed.contains(aisle.cell)) {
            aisles.insert(WhereOnMap(aisle.cell));
        }
    }
    return aisles;
}

// The set orders the places as text, so the message is the same on each run, with "(10, 2)" ahead
// of "(3, 4)".
std::string Joined(const std::set<std::string>& places) {
    std::string text;
    for (const std::string& place : places) {
        text += std::string(text.empty() ? "" : " and ") + place;
    }
    return text;
}

// Timer levels need a positive three-star time, minutes and seconds added up, and a positive gap
// between ratings. In other levels the counts may be equal but not fall: 8, 8, 10 passes and 8, 7,
// 10 is a fault.
void CheckStarValues(const scenes::LevelMap& level, const std::string& name, LevelReport& report) {
    if (level.gameMode == GameMode::Timer) {
        if (level.threeStarMinutes * 60 + level.threeStarSeconds <= 0 ||
            level.secondsBetweenRatings <= 0) {
            report.faults.push_back(name +
                                    "stars: the three-star time and secondsBetweenRatings "
                                    "must both be above zero");
        }
    } else if (!(level.threeStarCount <= level.twoStarCount &&
                 level.twoStarCount <= level.oneStarCount)) {
        report.faults.push_back(
            name + "stars: the move counts must not fall from three to one star (" +
            std::to_string(level.threeStarCount) + ", " + std::to_string(level.twoStarCount) +
            ", " + std::to_string(level.oneStarCount) + ")");
    }
}

void CheckStart(const LevelSolver& solver, const std::string& name, LevelReport& report) {
    if (solver.Hazards().IsSwept(solver.Start())) {
        report.faults.push_back(name + "start: the shopper starts at " +
                                WhereOnMap(solver.Start()) +
                                ", a cell a swinging aisle next to it sweeps");
    }
}

// Called once the solver has found no way to win. It solves again with aisles that do not block,
// to tell a level that the aisles close off from one with no way through at all.
void CheckUnwinnable(const scenes::LevelMap& level, const std::string& name, LevelReport& report) {
    const auto withoutAisles = LevelSolver(level, false).FewestMoves();
    const std::set<std::string> aisles =
        withoutAisles ? AislesOnTheWay(level, *withoutAisles) : std::set<std::string>{};
    // The set is empty both when there is no route even without blocking and when that route
    // crosses no aisle's cell. Past this return withoutAisles therefore holds a route, which the
    // message below dereferences.
    if (aisles.empty()) {
        report.faults.push_back(name +
                                "winnable: cannot be won: no swipes reach the open till "
                                "with every item");
        return;
    }
    report.faults.push_back(name + "winnable: cannot be won: the swinging aisle at " +
                            Joined(aisles) + " blocks the only way (without it " +
                            Moves(*withoutAisles) + " would win)");
}

// Needs report.best to be set. With a three-star time of 60 s and 20 s between ratings the limit
// is 100 s: a fastest route of 95 s misses three stars, and one of 101 s cannot win. Only the
// graver of the two is reported.
void CheckTimer(const scenes::LevelMap& level, const LevelSolver& solver, const std::string& name,
                LevelReport& report) {
    const double fastest = report.best->Seconds();
    const int32_t threeStars = level.threeStarMinutes * 60 + level.threeStarSeconds;
    const int32_t limit = threeStars + 2 * level.secondsBetweenRatings;
    if (fastest > limit) {
        report.faults.push_back(name + "winnable: the fastest route takes " + Seconds(fastest) +
                                " s, beyond the time limit of " + std::to_string(limit) + " s");
    } else if (fastest > threeStars) {
        report.faults.push_back(name + "three stars: the fastest route takes " + Seconds(fastest) +
                                " s, beyond the three-star time of " + std::to_string(threeStars) +
                                " s");
    }
    // A note and not a fault, since the fastest time is computed without these people and so
    // cannot settle the stars.
    if (const size_t walking = solver.Hazards().WalkingPeople(); walking > 0) {
        report.notes.push_back(name + std::to_string(walking) +
                               (walking == 1 ? " person walks a route" : " people walk routes") +
                               ": their crawl depends on where they are when "
                               "the shopper passes, so the fastest time leaves it out; the "
                               "committed replay replays/" +
                               report.level + ".replay.json proves the stars");
    }
}

// Object layers the checker models; anything else in a map (thieves, random
// pickers) hangs on chance or on timing it does not follow.
bool IsModelled(const std::string& layer) {
    static const std::set<std::string> kModelled = {
        "Shopper", "Items", "Tills", "CameraTracks", "Spillages", "SwingingAisles", "NPCs"};
    return kModelled.contains(layer);
}

void NoteUnmodelledLayers(const scenes::LevelMap& level, const std::string& name,
                          LevelReport& report) {
    for (const engine::TiledLayer& layer : level.map.layers) {
        // A layer without objects puts nothing into the level, so it earns no note even when its
        // name is unknown here.
        if (layer.kind == engine::TiledLayer::Kind::Objects && !layer.objects.empty() &&
            !IsModelled(layer.name)) {
            report.notes.push_back(name + "the layer \"" + layer.name +
                                   "\" is not modelled (what it does depends on chance or "
                                   "timing): the committed replay replays/" +
                                   report.level + ".replay.json proves the win and the stars");
        }
    }
}

}  // namespace

std::string LevelReport::Line() const {
    if (!solution) {
        return {};
    }
    return level + ": fewest=" + std::to_string(solution->size()) + " solution=" + Moves(*solution);
}

std::string LevelReport::RouteLine() const {
    if (!best) {
        return {};
    }
    if (mode == GameMode::Timer) {
        return "  fastest=" + Seconds(best->Seconds()) + "s route=" + TimedMoves(*best);
    }
    const bool timed =
        std::any_of(best->moves.begin(), best->moves.end(),
                    [](const LevelSolver::TimedMove& m) { return m.waitFrames > 0; });
    // Without waits and with as many moves as the solution, this line would add nothing to Line(),
    // so it is left out. A route that has to wait, or needs more swipes to dodge a sweep, is
    // printed.
    if (!timed && solution && best->moves.size() == solution->size()) {
        return {};
    }
    return "  timed fewest=" + std::to_string(best->moves.size()) + " route=" + TimedMoves(*best);
}

// Gives each swipe as its direction, "@" and the frame it is made on, after the route's phase and
// the aisles' common cycle, both in frames.
std::string LevelReport::PlanLine() const {
    if (!best) {
        return {};
    }
    std::string swipes;
    for (const LevelSolver::TimedMove& move : best->moves) {
        swipes.append(swipes.empty() ? "" : ",")
            .append(Assets::Scripts::InputDetection::ToString(move.direction))
            .append("@")
            .append(std::to_string(move.atFrame));
    }
    std::string line = "plan ";
    line.append(level).append(": phase=").append(std::to_string(best->phaseFrames));
    line.append(" cycle=").append(std::to_string(aisleCycleFrames));
    return line.append(" swipes=").append(swipes);
}

LevelReport LevelChecker::Check(const scenes::LevelMap& level) {
    LevelReport report;
    // Set before the helpers run, because their notes build the replay's path from it.
    report.level = Assets::Scripts::SavedData::ToString(level.levelId);
    report.mode = level.gameMode;
    const std::string name = report.level + ": ";
    const size_t items = level.Objects<scenes::LevelItemPlacement>().size();
    // Exactly kMaxListItems still fits. Too many items do not end the check, so the route faults
    // are reported along with this one.
    if (items > kMaxListItems) {
        report.faults.push_back(name + "list: holds " + std::to_string(items) +
                                " items; the shopping list shows at most " +
                                std::to_string(kMaxListItems));
    }
    CheckStarValues(level, name, report);
    NoteUnmodelledLayers(level, name, report);
    const LevelSolver solver(level);
    CheckStart(solver, name, report);
    report.aisleCycleFrames = solver.Hazards().CycleFrames();
    report.solution = solver.FewestMoves();
    if (!report.solution) {
        CheckUnwinnable(level, name, report);
        return report;
    }
    const bool timer = level.gameMode == GameMode::Timer;
    report.best =
        solver.BestRoute(timer ? LevelSolver::Goal::Fastest : LevelSolver::Goal::FewestMoves);
    if (!report.best) {
        report.faults.push_back(name +
                                "winnable: every winning route meets a swinging aisle's "
                                "sweep, whenever the shopper sets off");
        return report;
    }
    if (timer) {
        CheckTimer(level, solver, name, report);
        return report;
    }
    // Counts the moves of the timed route, which can be more than the solution's. If the solution
    // has 7 swipes but dodging the sweeps takes 8, a threeStarCount of 7 is a fault.
    const auto fewest = static_cast<int32_t>(report.best->moves.size());
    if (level.threeStarCount < fewest) {
        report.faults.push_back(name + "three stars: threeStarCount " +
                                std::to_string(level.threeStarCount) +
                                " is below the fewest moves that win, " + std::to_string(fewest));
    }
    return report;
}

// The file name without folder and extension serves as the scene name. A map that cannot be read
// still gives a report, holding that name and the reader's error as its one fault, so a caller
// handles both outcomes alike.
LevelReport LevelChecker::CheckFile(const std::string& path) {
    const std::string scene = std::filesystem::path(path).stem().string();
    const scenes::LevelMapResult read = scenes::LevelMapReader::Read(path, scene);
    if (!read.level) {
        LevelReport report;
        report.level = scene;
        report.faults.push_back(read.error);
        return report;
    }
    return Check(*read.level);
}

}  // namespace levelcheck
