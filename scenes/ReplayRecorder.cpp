#include "scenes/ReplayRecorder.h"

namespace scenes {

ReplayRecorder::ReplayRecorder(Assets::Scripts::InputDetection::InputDetectedEvent& onInputDetected,
                               std::string scene, float fixedStep, uint32_t seed, int screenWidth,
                               int screenHeight) {
    replay_.scene = std::move(scene);
    replay_.fixedStep = fixedStep;
    replay_.seed = seed;
    replay_.screenWidth = screenWidth;
    replay_.screenHeight = screenHeight;
    subscription_ = onInputDetected.Subscribe(
        [this](Assets::Scripts::InputDetection::InputDirection d) { OnInputDetected(d); });
}

void ReplayRecorder::OnInputDetected(Assets::Scripts::InputDetection::InputDirection direction) {
    if (stopped_ || frame_ < 0) {
        return;
    }
    const auto value = static_cast<int32_t>(direction);
    // A held key broadcasts every frame: one entry with a repeat count.
    if (!replay_.inputs.empty()) {
        ReplayInput& last = replay_.inputs.back();
        if (last.direction == value && last.frame + last.repeat == frame_) {
            ++last.repeat;
            return;
        }
        if (last.frame + last.repeat > frame_) {
            return;  // a second direction in one frame: the first one is what the level took
        }
    }
    replay_.inputs.push_back({frame_, value, 1, {}});
}

void ReplayRecorder::Stop() {
    stopped_ = true;
    subscription_.Reset();
}

const Replay& ReplayRecorder::Recording() {
    replay_.frames = frame_ + 1;
    return replay_;
}

}  // namespace scenes
