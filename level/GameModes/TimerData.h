#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "level/GameModes/CountdownTimerData.h"

namespace Assets::Scripts::GameModes {

// The star times of a timer level. Each star is worth the next step of time;
// the one-star time is also the time limit.
class TimerData : public engine::Component {
public:
    // Set per level.
    CountdownTimerData threeStarTime{0, 30};
    int32_t DifferenceBetweenRatingsInSeconds = 10;

    int32_t ThreeStarSeconds() const { return threeStarTime.Minutes * 60 + threeStarTime.Seconds; }
    int32_t TwoStarSeconds() const {
        return ThreeStarSeconds() + DifferenceBetweenRatingsInSeconds;
    }
    int32_t OneStarSeconds() const {
        return ThreeStarSeconds() + 2 * DifferenceBetweenRatingsInSeconds;
    }
};

}  // namespace Assets::Scripts::GameModes
