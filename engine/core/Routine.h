#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineRunner;

// A routine is a C++20 coroutine resumed by the scene's frame loop. It owns its
// frame: destroying a Routine destroys the frame and, through the temporaries
// it awaits, the frames of the routines it waits on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRunner* runner = nullptr;
        Handle parent;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    // Awaiting a routine runs it as a child until it ends; its exception, if
    // any, rethrows in the awaiting routine.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) const noexcept;
        void await_resume() const;
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    ChildAwaiter operator co_await() && noexcept { return {handle_}; }
    ChildAwaiter operator co_await() & noexcept { return {handle_}; }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits seconds of scaled game time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the condition holds, tested once per frame. A condition that
// already holds does not suspend at all.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Waits while the condition holds, tested once per frame.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// A reusable wait object: the frame loop asks KeepWaiting() once per frame
// while a routine waits on it.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;

    struct Awaiter {
        CustomYieldInstruction& wait;
        bool await_ready() const { return !wait.KeepWaiting(); }
        void await_suspend(Routine::Handle handle) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return {*this}; }
};

}  // namespace engine
