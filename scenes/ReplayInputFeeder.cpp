/*
 * Turns a replay into a list of timed input calls and plays them into the game's input as frames
 * go by. The constructor schedules directions, finger paths and recorded events as small
 * functions, then sorts them by frame and order. BeforeFrame walks the list with a cursor that
 * only moves forward, so frames must be passed in rising order. The functions hold copies, so the
 * replay may go away after construction, but the context must outlive the feeder.
 */
#include "scenes/ReplayInputFeeder.h"

#include <algorithm>
#include <functional>

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "level/InputDetection/KeyboardInputDetector.h"

namespace scenes {
namespace {

constexpr int32_t kReplayFinger = 0;

// The screen the game's input and its interface both measure against.
void SetScreen(engine::Context& context, int width, int height) {
    context.input.SetScreenSize(width, height);
    context.app.SetScreenSize(width, height);
}

}  // namespace

ReplayInputFeeder::ReplayInputFeeder(const Replay& replay, engine::Context& context)
    : context_(context) {
    context_.input.Reset();
    SetScreen(context_, replay.screenWidth, replay.screenHeight);
    for (const ReplayInput& entry : replay.inputs) {
        if (entry.direction) {
            ScheduleDirection(entry);
        } else {
            ScheduleTouch(entry);
        }
    }
    for (const ReplayEvent& event : replay.events) {
        ScheduleEvent(event);
    }
    // Order settles ties within a frame: a key held from frame 10 for 3 frames is released at 13
    // with order 0, before another press at 13 with order 1. The stable sort keeps remaining ties
    // as they were added.
    std::stable_sort(schedule_.begin(), schedule_.end(), [](const auto& a, const auto& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    lastFrame_ = replay.LastInputFrame() + 1;  // the last release applies one frame later
}

void ReplayInputFeeder::Add(int64_t frame, int order, std::function<void(engine::Context&)> apply) {
    schedule_.push_back({frame, order, std::move(apply)});
}

void ReplayInputFeeder::ScheduleDirection(const ReplayInput& entry) {
    const int32_t value = *entry.direction;
    // A number outside 0 to 3 is no direction, so the entry schedules nothing.
    if (value < 0 || value >= 4) {
        return;
    }
    const engine::KeyCode key = Assets::Scripts::InputDetection::KeyboardInputDetector::KeyFor(
        static_cast<Assets::Scripts::InputDetection::InputDirection>(value));
    Add(entry.frame, 1, [key](engine::Context& c) { c.input.PressKey(key); });
    Add(entry.frame + entry.repeat, 0, [key](engine::Context& c) { c.input.ReleaseKey(key); });
}

void ReplayInputFeeder::ScheduleTouch(const ReplayInput& entry) {
    const auto& path = entry.touchPath;
    for (size_t i = 0; i < path.size(); ++i) {
        const engine::Vector2 point = path[i];
        const int64_t frame = entry.frame + static_cast<int64_t>(i);
        // Touching down gets order 1, so a path that starts on the frame where another lifts comes
        // after that lift; both use the same finger.
        if (i == 0) {
            Add(frame, 1,
                [point](engine::Context& c) { c.input.BeginTouch(kReplayFinger, point); });
        } else if (i + 1 == path.size()) {
            Add(frame, 0, [point](engine::Context& c) { c.input.EndTouch(kReplayFinger, point); });
        } else {
            Add(frame, 0, [point](engine::Context& c) { c.input.MoveTouch(kReplayFinger, point); });
        }
    }
}

// Recorded events keep their recorded order within a frame.
void ReplayInputFeeder::ScheduleEvent(const ReplayEvent& event) {
    if (event.input) {
        const engine::Input::InputEvent input = *event.input;
        Add(event.frame, 0, [input](engine::Context& c) { c.input.QueueEvent(input); });
        return;
    }
    const int width = event.screenWidth;
    const int height = event.screenHeight;
    Add(event.frame, 0, [width, height](engine::Context& c) { SetScreen(c, width, height); });
}

void ReplayInputFeeder::BeforeFrame(int64_t frame) {
    // Comparing with <= also catches up on skipped frames: after frame 4, a call with 7 applies
    // what was due at 5, 6 and 7, in that order.
    while (next_ < schedule_.size() && schedule_[next_].frame <= frame) {
        schedule_[next_].apply(context_);
        ++next_;
    }
}

}  // namespace scenes
