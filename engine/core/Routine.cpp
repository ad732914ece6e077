/*
 * Connects co_await to the RoutineRunner: each await_suspend tells the promise's runner what to
 * wait for and leaves resuming to it. A child takes its runner from its parent, so the outermost
 * promise needs one before its first await.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineRunner.h"

namespace engine {

void Routine::FinalAwaiter::await_suspend(Handle handle) const noexcept {
    handle.promise().runner->LeaveFrame(handle);
}

void Routine::ChildAwaiter::await_suspend(Handle parent) const noexcept {
    child.promise().parent = parent;
    child.promise().runner = parent.promise().runner;
    parent.promise().runner->EnterChild(child);
}

void Routine::ChildAwaiter::await_resume() const {
    if (child && child.promise().exception) {
        // The exchange empties the child's stored exception as it is handed on to the parent.
        std::rethrow_exception(std::exchange(child.promise().exception, nullptr));
    }
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().runner->WaitFrame();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().runner->WaitGameTime(seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().runner->WaitRealTime(seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) {
    // WaitCondition takes a test for waiting on, hence the negation here and none in WaitWhile.
    handle.promise().runner->WaitCondition([condition = condition] { return !condition(); });
}

void WaitWhile::await_suspend(Routine::Handle handle) {
    handle.promise().runner->WaitCondition(condition);
}

void CustomYieldInstruction::Awaiter::await_suspend(Routine::Handle handle) const {
    // Only a pointer is captured, so the instruction must outlive the wait.
    CustomYieldInstruction* instruction = &wait;
    handle.promise().runner->WaitCondition([instruction] { return instruction->KeepWaiting(); });
}

}  // namespace engine
