#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Time;
}

namespace Assets::Scripts::WaitForSeconds {

// A fixed wait in game seconds that can be waited on again and again: each
// completed wait restarts the clock, so no new SetSeconds is needed.
class CustomWaitForSeconds : public engine::CustomYieldInstruction {
public:
    explicit CustomWaitForSeconds(const engine::Time& time);

    void SetSeconds(float seconds);
    float Seconds() const { return seconds_; }
    bool KeepWaiting() override;

private:
    const engine::Time& time_;
    float seconds_ = 0.0f;
    float startTime_ = 0.0f;
};

}  // namespace Assets::Scripts::WaitForSeconds
