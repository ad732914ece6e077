#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "scenes/Replay.h"

namespace scenes {

// Records the directions the level's input detection broadcasts, with the
// scene frame they came in, while one scene runs. The game must run at a
// fixed step while recording, so that the same frames give the same play.
class ReplayRecorder {
public:
    ReplayRecorder(Assets::Scripts::InputDetection::InputDetectedEvent& onInputDetected,
                   std::string scene, float fixedStep, uint32_t seed, int screenWidth,
                   int screenHeight);

    // Call once per frame of the recorded scene, before it runs.
    void BeginFrame() {
        if (!stopped_) {
            ++frame_;
        }
    }
    // Stops listening (the scene ended); later frames are not recorded.
    void Stop();
    const Replay& Recording();

private:
    void OnInputDetected(Assets::Scripts::InputDetection::InputDirection direction);

    Replay replay_;
    int64_t frame_ = -1;
    bool stopped_ = false;
    engine::Subscription subscription_;
};

}  // namespace scenes
