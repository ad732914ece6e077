/*
 * Advances the frame loop by the same step each time, whatever the real time taken.
 */
#include "engine/headless/HeadlessDriver.h"

#include "engine/core/FrameLoop.h"

namespace engine {

void HeadlessDriver::RunFrames(int64_t count, const std::function<void(int64_t)>& beforeFrame) {
    for (int64_t i = 0; i < count; ++i) {
        if (beforeFrame) {
            beforeFrame(i);
        }
        loop_.Frame(step_);
    }
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        loop_.Frame(step_);
        // Tested only after a frame, so a maxFrames of 0 returns false without asking.
        if (condition()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
