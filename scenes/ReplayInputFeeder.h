#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "scenes/Replay.h"

namespace engine {
class Context;
class Input;
}  // namespace engine

namespace scenes {

// Plays the inputs of a replay into the input model, frame by frame: a
// recorded event is queued again before the frame that applied it, a screen
// size change is made before that frame; a direction becomes its key held for
// the recorded frames (the level's keyboard detector turns it back into the
// same direction in the same frame), a touch path becomes a finger that goes
// down, moves and lifts.
class ReplayInputFeeder {
public:
    // Sets the run's screen (input and interface) to the recorded one.
    ReplayInputFeeder(const Replay& replay, engine::Context& context);

    // Queues what applies in scene frame `frame`; call before that frame runs.
    void BeforeFrame(int64_t frame);
    bool Finished(int64_t frame) const { return frame > lastFrame_; }

private:
    struct Scheduled {
        int64_t frame;
        int order;  // keeps releases before presses within a frame
        std::function<void(engine::Context&)> apply;
    };

    void ScheduleDirection(const ReplayInput& input);
    void ScheduleTouch(const ReplayInput& input);
    void ScheduleEvent(const ReplayEvent& event);
    void Add(int64_t frame, int order, std::function<void(engine::Context&)> apply);

    engine::Context& context_;
    std::vector<Scheduled> schedule_;
    size_t next_ = 0;
    int64_t lastFrame_ = -1;
};

}  // namespace scenes
