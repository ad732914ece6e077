/*
 * Collects applied input events into a replay. The constructor notes the starting screen size and
 * subscribes to the input; OnEventsApplied then stamps events with the frame number that
 * BeginFrame advances, until Stop.
 */
#include "scenes/ReplayRecorder.h"

namespace scenes {

ReplayRecorder::ReplayRecorder(engine::Input& input, std::string scene, float fixedStep,
                               uint32_t seed)
    : input_(input), lastWidth_(input.ScreenWidth()), lastHeight_(input.ScreenHeight()) {
    replay_.scene = std::move(scene);
    replay_.fixedStep = fixedStep;
    replay_.seed = seed;
    replay_.screenWidth = lastWidth_;
    replay_.screenHeight = lastHeight_;
    // The callback keeps this object's address, so the recorder must not be moved while
    // subscribed.
    subscription_ = input.EventsApplied.Subscribe(
        [this](const std::vector<engine::Input::InputEvent>& events) { OnEventsApplied(events); });
}

void ReplayRecorder::OnEventsApplied(const std::vector<engine::Input::InputEvent>& events) {
    if (stopped_ || frame_ < 0) {
        return;
    }
    // A resized window changes where pointers land and how far a swipe must go.
    if (input_.ScreenWidth() != lastWidth_ || input_.ScreenHeight() != lastHeight_) {
        lastWidth_ = input_.ScreenWidth();
        lastHeight_ = input_.ScreenHeight();
        // The size change goes in ahead of the frame's events, so that playback resizes before
        // queueing them.
        replay_.events.push_back({frame_, std::nullopt, lastWidth_, lastHeight_});
    }
    for (const engine::Input::InputEvent& event : events) {
        replay_.events.push_back({frame_, event, 0, 0});
    }
}

void ReplayRecorder::Stop() {
    stopped_ = true;
    subscription_.Reset();
}

const Replay& ReplayRecorder::Recording() {
    // A last frame of 2 means 3 frames ran; -1, before any BeginFrame, gives 0.
    replay_.frames = frame_ + 1;
    return replay_;
}

}  // namespace scenes
