#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Random;
class Time;
}  // namespace engine

namespace Assets::Scripts::WaitForSeconds {

// A wait of a random number of game seconds between min and max (both
// included), drawn afresh after every completed wait.
class RandomWaitForSeconds : public engine::CustomYieldInstruction {
public:
    RandomWaitForSeconds(float min, float max, const engine::Time& time, engine::Random& random);

    void ResetSeconds();
    float Seconds() const { return seconds_; }
    bool KeepWaiting() override;

private:
    float min_;
    float max_;
    const engine::Time& time_;
    engine::Random& random_;
    float seconds_ = 0.0f;
    float startTime_ = 0.0f;
};

}  // namespace Assets::Scripts::WaitForSeconds
