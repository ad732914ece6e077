#include "tools/level-check/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <queue>
#include <unordered_map>

#include "engine/grid/IsometricGrid.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "scenes/level/kinds/ShopperKind.h"
#include "scenes/level/kinds/SwingingAislesKind.h"
#include "scenes/level/kinds/TillsKind.h"

namespace levelcheck {

using Assets::Scripts::Character::Slide;
using Assets::Scripts::Character::SlideRule;
using Assets::Scripts::Character::SlideThing;

namespace {

constexpr LevelSolver::InputDirection kDirections[] = {
    LevelSolver::InputDirection::NE, LevelSolver::InputDirection::SE,
    LevelSolver::InputDirection::SW, LevelSolver::InputDirection::NW};

constexpr int64_t kNever = std::numeric_limits<int64_t>::max() / 4;

// Frames between two first swipes tried against the aisles' rhythm: a
// player cannot time a swipe much finer than this anyway.
constexpr int64_t kPhaseStepFrames = 3;

// A tile the game lays on the walkable tilemap: a GID that names a tile of
// one of the map's tilesets.
bool LaysATile(const engine::TiledMap& map, uint32_t gid) {
    return engine::TiledMap::StripFlags(gid) != 0 && map.ResolveGid(gid).has_value();
}

}  // namespace

double LevelSolver::TimedRoute::Seconds() const {
    return static_cast<double>(frames) / static_cast<double>(AisleRhythm::kFramesPerSecond);
}

LevelSolver::LevelSolver(const scenes::LevelMap& level, bool aislesBlock) : hazards_(level) {
    const auto& shopper = level.Objects<scenes::LevelShopperPlacement>();
    const auto& items = level.Objects<scenes::LevelItemPlacement>();
    const auto& tills = level.Objects<scenes::LevelTillPlacement>();
    start_ = shopper.empty() ? Cell{} : CellOf(shopper.front().position);
    itemCount_ = items.size();
    const engine::TiledLayer& walkable = level.WalkableLayer();
    for (int32_t row = 0; row < walkable.height; ++row) {
        for (int32_t column = 0; column < walkable.width; ++column) {
            const int32_t tileX = walkable.x + column;
            const int32_t tileY = walkable.y + row;
            if (LaysATile(level.map, walkable.GidAt(tileX, tileY))) {
                grid_.AddWalkable(engine::TiledMap::TileToCell(tileX, tileY));
            }
        }
    }
    // An aisle's cell stops every slide in front of it (its outline always
    // covers its own cell); its sweeps are timed by BestRoute. Spillages and
    // people only slow a slide down, so they change no slide's end.
    for (const auto& aisle : level.Objects<scenes::LevelSwingingAislePlacement>()) {
        if (aislesBlock) {
            grid_.AddBlocking(CellOf(aisle.position));
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        grid_.AddThing(CellOf(items[i].position),
                       {SlideThing::Kind::Item, static_cast<int32_t>(i)});
    }
    for (size_t i = 0; i < tills.size(); ++i) {
        grid_.AddThing(CellOf(tills[i].position),
                       {SlideThing::Kind::Till, static_cast<int32_t>(i)});
        if (tills[i].first && firstTill_ < 0) {
            firstTill_ = static_cast<int32_t>(i);
        }
    }
}

size_t LevelSolver::StateHash::operator()(const State& state) const noexcept {
    return std::hash<Cell>{}(state.cell) ^ (std::hash<uint32_t>{}(state.held) * 31u) ^
           (static_cast<size_t>(state.openTill) << 7);
}

// What the tills do when the shopper passes: the open one ends the level once
// every item is held; closed ones and a short list change nothing.
LevelSolver::Outcome LevelSolver::Swipe(const State& from, const Slide& slide) const {
    const uint32_t all = itemCount_ == kMaxItems ? ~0u : (1u << itemCount_) - 1u;
    Outcome outcome{{slide.stop, from.held, from.openTill},
                    false,
                    slide.passed.empty() ? 0 : slide.passed.size() - 1};
    for (const Slide::Touch& touch : slide.touched) {
        if (touch.thing.kind == SlideThing::Kind::Item) {
            outcome.next.held |= 1u << touch.thing.index;
        } else if (touch.thing.index == from.openTill && outcome.next.held == all) {
            outcome.next.cell = slide.passed[touch.step];
            outcome.won = true;
            outcome.lastStep = touch.step;
            return outcome;
        }
    }
    return outcome;
}

// An item under the shopper's feet is collected as the level starts: the two
// overlap from the first physics step on.
LevelSolver::State LevelSolver::StartState() const {
    uint32_t held = 0;
    for (const SlideThing& thing : grid_.ThingsAt(start_)) {
        if (thing.kind == SlideThing::Kind::Item) {
            held |= 1u << thing.index;
        }
    }
    return {start_, held, firstTill_};
}

std::optional<std::vector<LevelSolver::InputDirection>> LevelSolver::FewestMoves() const {
    if (itemCount_ > kMaxItems) {
        return std::nullopt;
    }
    struct Step {
        State from;
        InputDirection direction;
    };
    const State start = StartState();
    std::unordered_map<State, std::optional<Step>, StateHash> came{{start, std::nullopt}};
    std::deque<State> queue{start};
    while (!queue.empty()) {
        const State state = queue.front();
        queue.pop_front();
        for (const InputDirection direction : kDirections) {
            const Outcome outcome = Swipe(state, SlideRule::Run(grid_, state.cell, direction));
            if (outcome.next.cell == state.cell && !outcome.won) {
                continue;  // a swipe into a wall is no move
            }
            if (outcome.won) {
                std::vector<InputDirection> moves{direction};
                for (auto step = came.at(state); step; step = came.at(step->from)) {
                    moves.push_back(step->direction);
                }
                std::reverse(moves.begin(), moves.end());
                return moves;
            }
            if (came.emplace(outcome.next, Step{state, direction}).second) {
                queue.push_back(outcome.next);
            }
        }
    }
    return std::nullopt;
}

namespace {

int64_t FramesOf(double seconds) {
    return static_cast<int64_t>(
        std::ceil(seconds * static_cast<double>(AisleRhythm::kFramesPerSecond) - 1e-6));
}

// Frames from a swipe until the shopper stands on each cell of its slide:
// at[0] = 0 on the cell it leaves, at[i + 1] on passed[i], up to `last`.
std::vector<int64_t> Arrivals(const HazardModel& hazards, LevelSolver::Cell from,
                              const Slide& slide, size_t last) {
    std::vector<int64_t> at{0};
    double seconds = 0.0;
    LevelSolver::Cell previous = from;
    for (size_t i = 0; i <= last && i < slide.passed.size(); ++i) {
        seconds += hazards.StepSeconds(previous, slide.passed[i]);
        at.push_back(FramesOf(seconds));
        previous = slide.passed[i];
    }
    return at;
}

// Frames from a swipe until the win: the shopper meets the till's trigger
// on the last step, a little before the till cell's standing point.
int64_t WinFrames(const HazardModel& hazards, LevelSolver::Cell from, const Slide& slide,
                  size_t last) {
    double seconds = 0.0;
    LevelSolver::Cell previous = from;
    double speed = HazardModel::kWalkSpeed;
    for (size_t i = 0; i <= last && i < slide.passed.size(); ++i) {
        speed = hazards.StepSpeed(previous, slide.passed[i]);
        seconds += HazardModel::kStepLength / speed;
        previous = slide.passed[i];
    }
    return FramesOf(seconds - HazardModel::kTillReach / speed);
}

// The earliest frame from `ready` to `latest` at which a swipe along `slide`
// meets no aisle sweep, or kNever. The shopper counts as in a cell from the
// moment it leaves the cell before until it reaches the one after (a little
// more than its collider covers), and as in the cell it stands on since
// `standingSince` until it reaches the next. Frames count from the first
// swipe; the aisles are `phase` frames further into their rhythm.
int64_t EarliestClearSwipe(const HazardModel& hazards, LevelSolver::Cell from, const Slide& slide,
                           const std::vector<int64_t>& at, int64_t ready, int64_t latest,
                           int64_t standingSince, int64_t phase) {
    const int64_t margin = HazardModel::kSweepMargin;
    if (const auto sweep = hazards.FirstSweep(from, standingSince + phase - margin, kNever)) {
        latest = std::min(latest, sweep->start - phase - margin - 1 - at[1]);
    }
    int64_t swipe = ready;
    while (swipe <= latest) {
        bool clear = true;
        for (size_t j = 0; j + 1 < at.size(); ++j) {
            const int64_t entered = swipe + at[j] - margin;
            const int64_t left = swipe + at[std::min(j + 2, at.size() - 1)] + margin;
            if (const auto sweep =
                    hazards.FirstSweep(slide.passed[j], entered + phase, left + phase)) {
                swipe = sweep->end - phase - at[j] + margin;  // enter as the arm has gone
                clear = false;
                break;
            }
        }
        if (clear) {
            return swipe;
        }
    }
    return kNever;
}

}  // namespace

std::optional<LevelSolver::TimedRoute> LevelSolver::BestRoute(Goal goal) const {
    if (itemCount_ > kMaxItems) {
        return std::nullopt;
    }
    if (hazards_.Aisles().empty()) {
        return BestRouteAt(goal, 0);
    }
    // The player may hold the first swipe (and so the clock) back to any
    // point of the aisles' rhythm.
    std::optional<TimedRoute> best;
    const auto better = [goal](const TimedRoute& a, const TimedRoute& b) {
        const auto moves = [](const TimedRoute& r) { return static_cast<int64_t>(r.moves.size()); };
        return goal == Goal::Fastest
                   ? std::pair(a.frames, moves(a)) < std::pair(b.frames, moves(b))
                   : std::pair(moves(a), a.frames) < std::pair(moves(b), b.frames);
    };
    const int64_t steady = hazards_.SteadyFrame();
    for (int64_t phase = steady; phase < steady + hazards_.CycleFrames();
         phase += kPhaseStepFrames) {
        auto route = BestRouteAt(goal, phase);
        if (route && (!best || better(*route, *best))) {
            best = std::move(route);
        }
    }
    return best;
}

std::optional<LevelSolver::TimedSwipe> LevelSolver::TimeSwipe(const State& state, size_t from,
                                                              const Label& label,
                                                              InputDirection direction,
                                                              int64_t phase) const {
    const Slide slide = SlideRule::Run(grid_, state.cell, direction);
    if (!slide.Moved()) {
        return std::nullopt;
    }
    const Outcome outcome = Swipe(state, slide);
    const std::vector<int64_t> arrivals = Arrivals(hazards_, state.cell, slide, outcome.lastStep);
    // The first swipe starts the clock; a slide ends within its last frame,
    // and the next swipe can come in the next.
    const int64_t latest = from == 0 ? 0 : kNever;
    const int64_t ready = label.frames;
    const int64_t swipe = EarliestClearSwipe(hazards_, state.cell, slide, arrivals, ready, latest,
                                             label.standingSince, phase);
    if (swipe == kNever) {
        return std::nullopt;
    }
    return TimedSwipe{
        outcome,
        {label.moves + 1, swipe + arrivals.back(), swipe + arrivals[arrivals.size() - 2]},
        {from, direction, swipe - ready, swipe},
        outcome.won ? swipe + WinFrames(hazards_, state.cell, slide, outcome.lastStep) : 0};
}

// Earliest arrival first (fewest swipes first for that goal): standing still
// is free, so a state reached sooner is never worse, except where a sweep
// would find the shopper waiting, which this search leaves out.
std::optional<LevelSolver::TimedRoute> LevelSolver::BestRouteAt(Goal goal, int64_t phase) const {
    using Key = std::pair<int64_t, int64_t>;
    const auto key = [goal](int64_t moves, int64_t frames) {
        return goal == Goal::Fastest ? Key{frames, moves} : Key{moves, frames};
    };
    std::vector<State> states{StartState()};
    std::vector<Label> labels{Label{}};
    std::vector<std::optional<Came>> came{std::nullopt};
    std::unordered_map<State, size_t, StateHash> index{{states.front(), 0}};
    using Entry = std::pair<Key, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    queue.push({key(0, 0), 0});
    std::optional<Key> wonKey;
    Came won;
    int64_t wonFrames = 0;
    while (!queue.empty()) {
        const auto [popped, at] = queue.top();
        queue.pop();
        if (popped != key(labels[at].moves, labels[at].frames)) {
            continue;  // a better label came since
        }
        if (wonKey && popped >= *wonKey) {
            break;
        }
        for (const InputDirection direction : kDirections) {
            const auto timed = TimeSwipe(states[at], at, labels[at], direction, phase);
            if (!timed) {
                continue;
            }
            const Key reached = key(timed->next.moves, timed->next.frames);
            if (timed->outcome.won) {
                if (const Key end = key(timed->next.moves, timed->winFrames);
                    !wonKey || end < *wonKey) {
                    wonKey = end;
                    won = timed->step;
                    wonFrames = timed->winFrames;
                }
                continue;
            }
            const auto [found, added] = index.emplace(timed->outcome.next, states.size());
            if (added) {
                states.push_back(timed->outcome.next);
                labels.push_back(timed->next);
                came.emplace_back(timed->step);
            } else if (reached < key(labels[found->second].moves, labels[found->second].frames)) {
                labels[found->second] = timed->next;
                came[found->second] = timed->step;
            } else {
                continue;
            }
            queue.push({reached, found->second});
        }
    }
    if (!wonKey) {
        return std::nullopt;
    }
    TimedRoute route{{}, wonFrames, phase};
    for (std::optional<Came> step = won; step; step = came[step->from]) {
        route.moves.push_back({step->direction, step->wait, step->swipe});
    }
    std::reverse(route.moves.begin(), route.moves.end());
    return route;
}

}  // namespace levelcheck
