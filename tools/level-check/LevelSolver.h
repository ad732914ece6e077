#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "level/Character/SlideMap.h"
#include "level/Character/SlideRule.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/LevelMap.h"

namespace levelcheck {

// Finds the fewest swipes that win a level: the shopper slides by the game's
// slide rule, collects the items it passes and wins on passing the open till
// with every item. The search runs over where the shopper stands, which items
// it holds and which till is open.
class LevelSolver {
public:
    using Cell = Assets::Scripts::Character::SlideGrid::Cell;
    using InputDirection = Assets::Scripts::InputDetection::InputDirection;

    // The most items a search keeps apart (one bit each).
    static constexpr size_t kMaxItems = 32;

    explicit LevelSolver(const scenes::LevelMap& level);

    // One shortest winning list of swipes, or empty when no list wins (also
    // for a level of more items than kMaxItems).
    std::optional<std::vector<InputDirection>> FewestMoves() const;

    const Assets::Scripts::Character::SlideMap& Grid() const { return grid_; }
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
    };

    Outcome Swipe(const State& from, InputDirection direction) const;

    Assets::Scripts::Character::SlideMap grid_;
    Cell start_;
    size_t itemCount_ = 0;
    int32_t firstTill_ = -1;
};

}  // namespace levelcheck
