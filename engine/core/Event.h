#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// Multicast event without a return value. A raise calls the listeners that
// were subscribed when it began; subscribing or unsubscribing during a raise
// takes effect for the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : listeners_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = nextId_++;
        listeners_->push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<List> weak = listeners_;
        return Subscription([weak, id] {
            if (auto list = weak.lock()) {
                std::erase_if(*list, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void Invoke(Args... args) const {
        const List snapshot = *listeners_;
        for (const Entry& entry : snapshot) {
            (*entry.handler)(args...);
        }
    }

    size_t ListenerCount() const { return listeners_->size(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<List> listeners_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
