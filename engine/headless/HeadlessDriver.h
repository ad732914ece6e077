#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class FrameLoop;

// Runs frames at a fixed step without a window or sound, for tests, tools,
// replays and benchmarks.
class HeadlessDriver {
public:
    explicit HeadlessDriver(FrameLoop& loop, float step = 1.0f / 60.0f)
        : loop_(loop), step_(step) {}

    float Step() const { return step_; }
    // Calls beforeFrame(index) before each frame, so scripted input can be fed.
    void RunFrames(int64_t count, const std::function<void(int64_t)>& beforeFrame = {});
    // Runs until the condition holds after a frame; false if maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& condition, int64_t maxFrames);
    void RunSeconds(float seconds) { RunFrames(static_cast<int64_t>(seconds / step_ + 0.5f)); }

private:
    FrameLoop& loop_;
    float step_;
};

}  // namespace engine
