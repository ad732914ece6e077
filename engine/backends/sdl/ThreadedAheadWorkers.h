#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/backends/sdl/AheadWorkers.h"

namespace engine::sdl {

// Ahead jobs on a few threads of their own, which live as long as this
// object: a job queued is run even if the frames that wanted it have gone
// on to other pictures. What is queued when it is destroyed runs first.
class ThreadedAheadWorkers : public AheadWorkers {
public:
    explicit ThreadedAheadWorkers(size_t threads);
    ~ThreadedAheadWorkers() override;
    ThreadedAheadWorkers(const ThreadedAheadWorkers&) = delete;
    ThreadedAheadWorkers& operator=(const ThreadedAheadWorkers&) = delete;

    void Submit(std::function<void()> job) override;
    void Drain() override;
    void Hold(bool held) override;
    size_t Concurrency() const override { return threads_.size(); }

private:
    void Work();
    // Runs the first queued job with the lock let go meanwhile.
    void RunFirst(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;  // a job came, or the workers are to stop
    std::condition_variable idle_;  // a job finished
    std::deque<std::function<void()>> queue_;
    size_t running_ = 0;
    bool stopping_ = false;
    bool held_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
