#pragma once

#include <functional>
#include <memory>

namespace engine {

// Unsubscribes from an Event when reset or destroyed. Components keep their
// subscriptions as members so that they end with the component.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::move(other.unsubscribe_)) {
        other.unsubscribe_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::move(other.unsubscribe_);
            other.unsubscribe_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (unsubscribe_) {
            auto unsubscribe = std::move(unsubscribe_);
            unsubscribe_ = nullptr;
            unsubscribe();
        }
    }
    bool IsActive() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

}  // namespace engine
