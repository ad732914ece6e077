#include "scenes/ReplayInputFeeder.h"

#include <algorithm>
#include <functional>

#include "engine/input/Input.h"

namespace scenes {
namespace {

// The keys of the keyboard detector, by direction value (NE, SE, SW, NW).
constexpr engine::KeyCode kDirectionKeys[] = {engine::KeyCode::W, engine::KeyCode::S,
                                              engine::KeyCode::A, engine::KeyCode::Q};
constexpr int32_t kReplayFinger = 0;

}  // namespace

ReplayInputFeeder::ReplayInputFeeder(const Replay& replay, engine::Input& input) : input_(input) {
    input_.Reset();
    input_.SetScreenSize(replay.screenWidth, replay.screenHeight);
    for (const ReplayInput& entry : replay.inputs) {
        if (entry.direction) {
            ScheduleDirection(entry);
        } else {
            ScheduleTouch(entry);
        }
    }
    std::stable_sort(schedule_.begin(), schedule_.end(), [](const auto& a, const auto& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    lastFrame_ = replay.LastInputFrame() + 1;  // the last release applies one frame later
}

void ReplayInputFeeder::Add(int64_t frame, int order, std::function<void(engine::Input&)> apply) {
    schedule_.push_back({frame, order, std::move(apply)});
}

void ReplayInputFeeder::ScheduleDirection(const ReplayInput& entry) {
    const int32_t value = *entry.direction;
    if (value < 0 || value >= 4) {
        return;
    }
    const engine::KeyCode key = kDirectionKeys[value];
    Add(entry.frame, 1, [key](engine::Input& input) { input.PressKey(key); });
    Add(entry.frame + entry.repeat, 0, [key](engine::Input& input) { input.ReleaseKey(key); });
}

void ReplayInputFeeder::ScheduleTouch(const ReplayInput& entry) {
    const auto& path = entry.touchPath;
    for (size_t i = 0; i < path.size(); ++i) {
        const engine::Vector2 point = path[i];
        const int64_t frame = entry.frame + static_cast<int64_t>(i);
        if (i == 0) {
            Add(frame, 1, [point](engine::Input& in) { in.BeginTouch(kReplayFinger, point); });
        } else if (i + 1 == path.size()) {
            Add(frame, 0, [point](engine::Input& in) { in.EndTouch(kReplayFinger, point); });
        } else {
            Add(frame, 0, [point](engine::Input& in) { in.MoveTouch(kReplayFinger, point); });
        }
    }
}

void ReplayInputFeeder::BeforeFrame(int64_t frame) {
    while (next_ < schedule_.size() && schedule_[next_].frame <= frame) {
        schedule_[next_].apply(input_);
        ++next_;
    }
}

}  // namespace scenes
