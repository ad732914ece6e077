/*
 * Turns an aisle's delays into whole frames once, then works out by arithmetic when a neighbour
 * cell is swept. A neighbour has a fixed offset within a cycle of two swings, and FirstSweep steps
 * that offset forward by whole cycles.
 */
#include "tools/level-check/AisleRhythm.h"

#include <cmath>

namespace levelcheck {

namespace {

// Rounds to the nearest frame: 0.33 s is 19.8 frames and becomes 20.
int64_t Frames(float seconds) {
    return static_cast<int64_t>(std::lround(seconds * AisleRhythm::kFramesPerSecond));
}

bool IsWest(AisleRhythm::InputDirection direction) {
    return direction == AisleRhythm::InputDirection::NW ||
           direction == AisleRhythm::InputDirection::SW;
}

bool IsNorth(AisleRhythm::InputDirection direction) {
    return direction == AisleRhythm::InputDirection::NW ||
           direction == AisleRhythm::InputDirection::NE;
}

}  // namespace

AisleRhythm::AisleRhythm(const scenes::LevelSwingingAislePlacement& aisle)
    : swingsAbove_(aisle.type == Assets::Scripts::SwingingAisles::SwingingAisleType::SwingAbove),
      firstSwing_(Frames(aisle.initialDelay)),
      swingFrames_(2 * kHalfSwingFrames + Frames(aisle.swingDelay)) {}

// An above aisle rests swung right, so its first swing goes left; a below
// aisle the other way round.
int64_t AisleRhythm::OffsetInCycle(InputDirection neighbour) const {
    const bool firstSwingWest = swingsAbove_;
    // With a swingDelay of 1 a swing takes 120 frames, so an above aisle gives NW 0, SW 30, NE 120
    // and SE 150.
    const int64_t swing = IsWest(neighbour) == firstSwingWest ? 0 : 1;
    const int64_t half = IsNorth(neighbour) == swingsAbove_ ? 0 : 1;
    return swing * swingFrames_ + half * kHalfSwingFrames;
}

std::optional<AisleRhythm::Sweep> AisleRhythm::FirstSweep(InputDirection neighbour, int64_t from,
                                                          int64_t to) const {
    const int64_t base = firstSwing_ + OffsetInCycle(neighbour);
    const int64_t cycle = CycleFrames();
    // The first sweep that has not ended by `from`.
    const int64_t behind = from - (base + kHalfSwingFrames - 1);
    // Rounds up to whole cycles. With base 60 and cycle 240, from 89 still catches the sweep at
    // 60, while from 90 moves on to 300.
    const int64_t index = behind <= 0 ? 0 : (behind + cycle - 1) / cycle;
    const int64_t start = base + index * cycle;
    if (start > to) {
        return std::nullopt;
    }
    return Sweep{start, start + kHalfSwingFrames};
}

}  // namespace levelcheck
