#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "level/Character/SlideMap.h"
#include "level/Character/SlideRule.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/LevelMap.h"
#include "tools/level-check/HazardModel.h"

namespace levelcheck {

// Finds the fewest swipes that win a level, and the best timed route: the
// shopper slides by the game's slide rule, collects the items it passes and
// wins on passing the open till with every item. The search runs over where
// the shopper stands, which items it holds and which till is open; the timed
// one also over when it gets there (HazardModel: crawls and aisle sweeps).
class LevelSolver {
public:
    using Cell = Assets::Scripts::Character::SlideGrid::Cell;
    using InputDirection = Assets::Scripts::InputDetection::InputDirection;

    // The most items a search keeps apart (one bit each).
    static constexpr size_t kMaxItems = 32;

    // A swipe and how long the shopper stands still before it, in frames at
    // 60 a second (the first swipe starts the clock, so it waits none).
    struct TimedMove {
        InputDirection direction{};
        int64_t waitFrames = 0;
        int64_t atFrame = 0;  // frames from the first swipe to this one
    };
    // A winning list of swipes timed so that no aisle sweep meets the
    // shopper: `frames` from the first swipe to reaching the open till, with
    // the aisles `phaseFrames` into their rhythm at the first swipe.
    struct TimedRoute {
        std::vector<TimedMove> moves;
        int64_t frames = 0;
        int64_t phaseFrames = 0;
        double Seconds() const;
    };
    enum class Goal { FewestMoves, Fastest };

    // `aislesBlock` false drops the aisles from the grid, to find out which
    // aisle stands in the way of a level that cannot be won.
    explicit LevelSolver(const scenes::LevelMap& level, bool aislesBlock = true);

    // One shortest winning list of swipes, or empty when no list wins (also
    // for a level of more items than kMaxItems).
    std::optional<std::vector<InputDirection>> FewestMoves() const;

    // The best route by `goal` (fewest swipes, then least time; or least
    // time) among those that never meet a swinging aisle's sweep: standing
    // still is free, and the first swipe may wait for any point of the
    // aisles' rhythm. Empty when no such route wins.
    std::optional<TimedRoute> BestRoute(Goal goal) const;

    const Assets::Scripts::Character::SlideMap& Grid() const { return grid_; }
    const HazardModel& Hazards() const { return hazards_; }
    Cell Start() const { return start_; }

private:
    struct State {
        Cell cell;
        uint32_t held = 0;
        int32_t openTill = -1;
        bool operator==(const State&) const = default;
    };
    struct StateHash {
        size_t operator()(const State& state) const noexcept;
    };
    struct Outcome {
        State next;
        bool won = false;
        size_t lastStep = 0;  // index into the slide's passed cells of where it ended
    };

    // Where a timed search stands in a state, and the swipe that got it there.
    struct Label {
        int64_t moves = 0;
        int64_t frames = 0;  // when the shopper came to stand here
        int64_t standingSince = 0;
    };
    struct Came {
        size_t from = 0;  // the state it came from
        InputDirection direction{};
        int64_t wait = 0;
        int64_t swipe = 0;
    };
    struct TimedSwipe {
        Outcome outcome;
        Label next;
        Came step;
        int64_t winFrames = 0;  // when a winning swipe wins
    };

    State StartState() const;
    Outcome Swipe(const State& from, const Assets::Scripts::Character::Slide& slide) const;
    std::optional<TimedRoute> BestRouteAt(Goal goal, int64_t phase) const;
    // The earliest clear swipe from a state, or none; `from` is the state's index.
    std::optional<TimedSwipe> TimeSwipe(const State& state, size_t from, const Label& label,
                                        InputDirection direction, int64_t phase) const;

    Assets::Scripts::Character::SlideMap grid_;
    HazardModel hazards_;
    Cell start_;
    size_t itemCount_ = 0;
    int32_t firstTill_ = -1;
};

}  // namespace levelcheck
