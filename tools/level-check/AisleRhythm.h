#pragma once

#include <cstdint>
#include <optional>

#include "level/InputDetection/InputDirection.h"
#include "scenes/level/kinds/SwingingAislesKind.h"

namespace levelcheck {

// When one swinging aisle sweeps each of its four neighbour cells, on a clock
// of whole frames at 60 a second counted from the moment the aisles start.
//
// The aisle rests for its initial delay, then swings every 1 + swingDelay
// seconds, alternately to the left (sweeping its NW and SW neighbours) and to
// the right (NE and SE). Each swing lasts a second: the half on the hinge's
// side first (north for an aisle swinging above, south below), then the other.
// So over two swings every neighbour is swept once, for half a second.
class AisleRhythm {
public:
    using InputDirection = Assets::Scripts::InputDetection::InputDirection;

    static constexpr int64_t kFramesPerSecond = 60;
    static constexpr int64_t kHalfSwingFrames = kFramesPerSecond / 2;

    struct Sweep {
        int64_t start = 0;  // first frame the arm is in the cell
        int64_t end = 0;    // first frame it has left
    };

    explicit AisleRhythm(const scenes::LevelSwingingAislePlacement& aisle);

    // The first sweep of the neighbour in `direction` that shares a frame with
    // [from, to]; none when every sweep of it misses that span.
    std::optional<Sweep> FirstSweep(InputDirection neighbour, int64_t from, int64_t to) const;

    int64_t FirstSwingFrame() const { return firstSwing_; }
    // Frames after which the pattern repeats: two swings and their rests.
    int64_t CycleFrames() const { return 2 * swingFrames_; }

private:
    int64_t OffsetInCycle(InputDirection neighbour) const;

    bool swingsAbove_ = true;
    int64_t firstSwing_ = 0;
    int64_t swingFrames_ = 0;  // one swing and the rest after it
};

}  // namespace levelcheck
