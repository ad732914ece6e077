#include "level/Character/SwingingAisleKnockback.h"

#include <array>

namespace Assets::Scripts::Character {

namespace {

using InputDetection::InputDirection;
using Result = std::optional<InputDirection>;

constexpr Result kStop = std::nullopt;

// Column order: above-left, above-right, below-left, below-right.
size_t Column(const SwingingAisleKnockback::Hit& hit) {
    return (hit.swingAbove ? 0u : 2u) + (hit.swingLeft ? 0u : 1u);
}

// A walking shopper, by its direction of travel (NE, SE, SW, NW).
const std::array<std::array<Result, 4>, 4> kWalking = {{
    {InputDirection::SW, InputDirection::NE, InputDirection::SW, kStop},
    {InputDirection::NW, kStop, InputDirection::NW, InputDirection::SE},
    {kStop, InputDirection::NE, InputDirection::SW, InputDirection::NE},
    {InputDirection::NW, InputDirection::SE, kStop, InputDirection::SE},
}};

// A standing shopper, by whether the hit came early; its facing plays no part.
const std::array<std::array<Result, 4>, 2> kStanding = {{
    {InputDirection::SW, InputDirection::SE, InputDirection::NW, InputDirection::NE},
    {InputDirection::NW, InputDirection::NE, InputDirection::SW, InputDirection::SE},
}};

}  // namespace

std::optional<InputDirection> SwingingAisleKnockback::Outcome(Actions action,
                                                              InputDirection direction, Hit hit) {
    if (action == Actions::Stationary) {
        return kStanding[hit.earlyHit ? 1u : 0u][Column(hit)];
    }
    if (!InputDetection::IsValid(direction)) {
        return kStop;
    }
    return kWalking[static_cast<size_t>(direction)][Column(hit)];
}

}  // namespace Assets::Scripts::Character
