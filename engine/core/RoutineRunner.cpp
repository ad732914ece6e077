/*
 * Runs one coroutine, together with the coroutines it awaits, a step at a time. Step resumes the
 * innermost frame, leaf_, once the current wait is over. The resumed code calls back into the
 * runner, either to set a new wait, which ends the step, or to move leaf_ down into a child or up
 * to its parent. Ending, stopping and destruction all meet in DestroyFrames, which frees the chain
 * through root_.
 */
#include "engine/core/RoutineRunner.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineRunner::RoutineRunner(Routine routine, const Time& time, Component* owner)
    : root_(routine.Release()),
      leaf_(root_),
      time_(time),
      owner_(owner),
      startFrame_(time.FrameCount()) {
    if (root_) {
        root_.promise().runner = this;
    } else {
        // An empty routine counts as finished, so Step does not touch a null handle.
        finished_ = true;
    }
}

RoutineRunner::~RoutineRunner() {
    DestroyFrames();
}

bool RoutineRunner::Step() {
    if (finished_) {
        return false;
    }
    if (!WaitIsOver()) {
        return true;
    }
    waitKind_ = WaitKind::None;
    keepWaiting_ = nullptr;
    running_ = true;
    // Entering or leaving a child changes leaf_ without setting a wait, so the loop goes straight
    // on with the new leaf in the same step.
    while (leaf_ && !stopRequested_ && waitKind_ == WaitKind::None) {
        leaf_.resume();
    }
    running_ = false;
    if (stopRequested_) {
        DestroyFrames();
        return false;
    }
    if (!leaf_) {
        // The top-level routine ran to its end.
        if (root_.promise().exception) {
            ReportFailure(root_.promise().exception);
        }
        DestroyFrames();
        return false;
    }
    return true;
}

void RoutineRunner::Stop() {
    if (running_) {
        // A coroutine frame must not be destroyed while it executes; Step does it once resume
        // returns.
        stopRequested_ = true;
        return;
    }
    DestroyFrames();
}

void RoutineRunner::WaitFrame() {
    waitKind_ = WaitKind::Frame;
}

void RoutineRunner::WaitGameTime(float seconds) {
    waitKind_ = WaitKind::GameTime;
    // Waiting 0.5 seconds at game time 10 sets 10.5.
    deadline_ = static_cast<double>(time_.GameTime()) + seconds;
}

void RoutineRunner::WaitRealTime(float seconds) {
    waitKind_ = WaitKind::RealTime;
    deadline_ = static_cast<double>(time_.RealTime()) + seconds;
}

void RoutineRunner::WaitCondition(std::function<bool()> keepWaiting) {
    waitKind_ = WaitKind::Condition;
    keepWaiting_ = std::move(keepWaiting);
}

void RoutineRunner::EnterChild(Routine::Handle child) {
    leaf_ = child;
}

void RoutineRunner::LeaveFrame(Routine::Handle finished) {
    leaf_ = finished.promise().parent;
}

bool RoutineRunner::WaitIsOver() const {
    // A tolerance of a microsecond keeps float game time from costing an extra
    // frame when a wait is an exact multiple of the step.
    constexpr double kEpsilon = 1e-6;
    switch (waitKind_) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::GameTime:
            return time_.GameTime() + kEpsilon >= deadline_;
        case WaitKind::RealTime:
            return time_.RealTime() + kEpsilon >= deadline_;
        case WaitKind::Condition:
            return !keepWaiting_();
    }
    return true;
}

void RoutineRunner::ReportFailure(const std::exception_ptr& exception) const {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    const std::string name = owner_ != nullptr ? owner_->GetGameObject().Name() : "<none>";
    Log::Error("Routine of '" + name + "' stopped by an exception: " + what);
}

void RoutineRunner::DestroyFrames() {
    finished_ = true;
    leaf_ = {};
    keepWaiting_ = nullptr;
    if (root_) {
        // The root frame owns every child it awaits, so this ends the whole chain.
        std::exchange(root_, {}).destroy();
    }
}

}  // namespace engine
