#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "scenes/Replay.h"

namespace scenes {

// Records every pointer and key event the input model applies from the first
// scene on, with the frame that applied it, and every change of the screen
// size; replayed into the same frames they give the game the same input, so
// clicks on the interface (the language choice, the menus, skipping the intro)
// replay as well as swipes, across scene changes. The game must run at a fixed
// step while recording, so that the same frames give the same play.
class ReplayRecorder {
public:
    ReplayRecorder(engine::Input& input, std::string scene, float fixedStep, uint32_t seed);

    // Call once per frame, before it runs.
    void BeginFrame() {
        if (!stopped_) {
            ++frame_;
        }
    }
    // Stops listening (the run ended); later frames are not recorded.
    void Stop();
    const Replay& Recording();

private:
    void OnEventsApplied(const std::vector<engine::Input::InputEvent>& events);

    const engine::Input& input_;
    Replay replay_;
    int lastWidth_;
    int lastHeight_;
    int64_t frame_ = -1;
    bool stopped_ = false;
    engine::Subscription subscription_;
};

}  // namespace scenes
