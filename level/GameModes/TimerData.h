#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "level/GameModes/CountdownTimerData.h"

namespace Assets::Scripts::GameModes {

// The star times of a timer level. Each star is worth the next step of time;
// the one-star time is also the time limit.
class TimerData : public engine::Component {
public:
    // A new component's times; a level map that leaves a time out gets these too.
    static constexpr CountdownTimerData kDefaultThreeStarTime{0, 30};
    static constexpr int32_t kDefaultDifferenceBetweenRatingsInSeconds = 10;

    // Set per level.
    CountdownTimerData threeStarTime = kDefaultThreeStarTime;
    int32_t DifferenceBetweenRatingsInSeconds = kDefaultDifferenceBetweenRatingsInSeconds;

    int32_t ThreeStarSeconds() const { return threeStarTime.Minutes * 60 + threeStarTime.Seconds; }
    int32_t TwoStarSeconds() const {
        return ThreeStarSeconds() + DifferenceBetweenRatingsInSeconds;
    }
    int32_t OneStarSeconds() const {
        return ThreeStarSeconds() + 2 * DifferenceBetweenRatingsInSeconds;
    }
};

}  // namespace Assets::Scripts::GameModes
