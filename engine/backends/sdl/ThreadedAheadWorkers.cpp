#include "engine/backends/sdl/ThreadedAheadWorkers.h"

#include <SDL.h>

#include <utility>

namespace engine::sdl {

ThreadedAheadWorkers::ThreadedAheadWorkers(size_t threads) {
    for (size_t i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

ThreadedAheadWorkers::~ThreadedAheadWorkers() {
    Drain();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void ThreadedAheadWorkers::Submit(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// The caller runs what is still queued itself: the workers may be held
// back, or there may be none.
void ThreadedAheadWorkers::Drain() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        RunFirst(lock);
    }
    idle_.wait(lock, [this] { return running_ == 0; });
}

void ThreadedAheadWorkers::RunFirst(std::unique_lock<std::mutex>& lock) {
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    --running_;
    idle_.notify_all();
}

void ThreadedAheadWorkers::Hold(bool held) {
    {
        const std::lock_guard lock(mutex_);
        held_ = held;
    }
    if (!held) {
        wake_.notify_all();
    }
}

void ThreadedAheadWorkers::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && !held_); });
        if (stopping_) {
            break;  // drained before
        }
        RunFirst(lock);
    }
    lock.unlock();
    // SDL keeps error text per thread and frees it only for threads that say
    // they are done.
    SDL_TLSCleanup();
}

}  // namespace engine::sdl
