#include "tools/level-check/LevelSolver.h"

#include <algorithm>
#include <deque>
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

// Placements stand on cell standing points; the level's tilemaps lie on a
// default grid at the origin.
LevelSolver::Cell CellOf(engine::Vector3 standingPoint) {
    return engine::IsometricGrid().LocalToCell(standingPoint);
}

// A tile the game lays on the walkable tilemap: a GID that names a tile of
// one of the map's tilesets.
bool LaysATile(const engine::TiledMap& map, uint32_t gid) {
    return engine::TiledMap::StripFlags(gid) != 0 && map.ResolveGid(gid).has_value();
}

}  // namespace

LevelSolver::LevelSolver(const scenes::LevelMap& level) {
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
    // An aisle's cell stops every slide in front of it; where its swings knock
    // the shopper depends on timing, which the solver leaves out. Spillages and
    // people only slow a slide down, so they change no solution.
    for (const auto& aisle : level.Objects<scenes::LevelSwingingAislePlacement>()) {
        grid_.AddBlocking(CellOf(aisle.position));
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
LevelSolver::Outcome LevelSolver::Swipe(const State& from, InputDirection direction) const {
    const Slide slide = SlideRule::Run(grid_, from.cell, direction);
    const uint32_t all = itemCount_ == kMaxItems ? ~0u : (1u << itemCount_) - 1u;
    Outcome outcome{{slide.stop, from.held, from.openTill}, false};
    for (const Slide::Touch& touch : slide.touched) {
        if (touch.thing.kind == SlideThing::Kind::Item) {
            outcome.next.held |= 1u << touch.thing.index;
        } else if (touch.thing.index == from.openTill && outcome.next.held == all) {
            outcome.next.cell = slide.passed[touch.step];
            outcome.won = true;
            return outcome;
        }
    }
    return outcome;
}

std::optional<std::vector<LevelSolver::InputDirection>> LevelSolver::FewestMoves() const {
    if (itemCount_ > kMaxItems) {
        return std::nullopt;
    }
    struct Step {
        State from;
        InputDirection direction;
    };
    // An item under the shopper's feet is collected as the level starts: the
    // two overlap from the first physics step on.
    uint32_t held = 0;
    for (const SlideThing& thing : grid_.ThingsAt(start_)) {
        if (thing.kind == SlideThing::Kind::Item) {
            held |= 1u << thing.index;
        }
    }
    const State start{start_, held, firstTill_};
    std::unordered_map<State, std::optional<Step>, StateHash> came{{start, std::nullopt}};
    std::deque<State> queue{start};
    while (!queue.empty()) {
        const State state = queue.front();
        queue.pop_front();
        for (const InputDirection direction : kDirections) {
            const Outcome outcome = Swipe(state, direction);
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

}  // namespace levelcheck
