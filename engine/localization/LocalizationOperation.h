#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

enum class OperationStatus : int32_t { None = 0, Succeeded = 1, Failed = 2 };

// The shared state of an asynchronous request to the localisation service.
// It completes on a later frame, on the main thread: Result, Status and
// IsDone are then set and Completed is raised once. Listeners subscribed after
// completion are not called: check IsDone first.
template <class T>
class LocalizationOperationState {
public:
    bool IsDone() const { return status_ != OperationStatus::None; }
    OperationStatus Status() const { return status_; }
    const T& Result() const { return result_; }
    float PercentComplete() const { return IsDone() ? 1.0f : progress_; }
    Event<const T&>& Completed() { return completed_; }

    // For the service.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete(T result, OperationStatus status) {
        if (IsDone()) {
            return;
        }
        result_ = std::move(result);
        status_ = status;
        completed_.Invoke(result_);
    }

private:
    T result_{};
    OperationStatus status_ = OperationStatus::None;
    float progress_ = 0.0f;
    Event<const T&> completed_;
};

// A requester's handle on an operation: cheap to copy; an empty handle is
// "not valid". Dropping the handle does not cancel the request, unsubscribing
// (resetting the Subscription) drops the requester's handler.
template <class T>
class LocalizationOperation {
public:
    LocalizationOperation() = default;
    explicit LocalizationOperation(std::shared_ptr<LocalizationOperationState<T>> state)
        : state_(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->IsDone(); }
    OperationStatus Status() const { return state_ ? state_->Status() : OperationStatus::None; }
    const T& Result() const {
        static const T empty{};
        return state_ ? state_->Result() : empty;
    }
    float PercentComplete() const { return state_ ? state_->PercentComplete() : 0.0f; }
    [[nodiscard]] Subscription OnCompleted(std::function<void(const T&)> handler) {
        return state_ ? state_->Completed().Subscribe(std::move(handler)) : Subscription();
    }
    void Release() { state_.reset(); }

private:
    std::shared_ptr<LocalizationOperationState<T>> state_;
};

}  // namespace engine
