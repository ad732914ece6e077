#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

class Time;
class Component;

// Drives one top-level routine and the chain of routines it awaits. The
// scheduler resumes the innermost frame in a loop (a trampoline) rather than
// chaining resumptions, so deep chains of finished children keep the stack flat.
class RoutineRunner {
public:
    RoutineRunner(Routine routine, const Time& time, Component* owner);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Resumes the routine if its wait is over. Returns false once it has ended.
    bool Step();
    // Ends the routine and destroys its frames; deferred while it is running.
    void Stop();
    bool IsFinished() const { return finished_; }
    Component* Owner() const { return owner_; }
    int64_t StartFrame() const { return startFrame_; }

    // Called by the awaiters.
    void WaitFrame();
    void WaitGameTime(float seconds);
    void WaitRealTime(float seconds);
    void WaitCondition(std::function<bool()> keepWaiting);
    void EnterChild(Routine::Handle child);
    void LeaveFrame(Routine::Handle finished);

private:
    enum class WaitKind { None, Frame, GameTime, RealTime, Condition };

    bool WaitIsOver() const;
    void ReportFailure(const std::exception_ptr& exception) const;
    void DestroyFrames();

    Routine::Handle root_;
    Routine::Handle leaf_;
    const Time& time_;
    Component* owner_;
    int64_t startFrame_;
    WaitKind waitKind_ = WaitKind::None;
    double deadline_ = 0.0;
    std::function<bool()> keepWaiting_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool finished_ = false;
};

// A component's handle on a routine it started; reads as not running once the
// routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRunner> runner) : runner_(std::move(runner)) {}

    bool IsRunning() const {
        const auto runner = runner_.lock();
        return runner && !runner->IsFinished();
    }
    explicit operator bool() const { return IsRunning(); }
    void Stop() {
        if (auto runner = runner_.lock()) {
            runner->Stop();
        }
        runner_.reset();
    }

private:
    std::weak_ptr<RoutineRunner> runner_;
};

}  // namespace engine
