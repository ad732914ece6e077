#pragma once

#include <cstddef>
#include <functional>

namespace engine::sdl {

// Where pictures wanted ahead are rasterised when no frame is to wait for
// them: a job runs away from the frame that submitted it, and the frame
// looks for its result later. Tests drive one by hand to say when a job
// is done.
class AheadWorkers {
public:
    virtual ~AheadWorkers() = default;
    // The job may run on another thread at any time from now on.
    virtual void Submit(std::function<void()> job) = 0;
    // Returns once every job submitted so far has run (held or not).
    virtual void Drain() = 0;
    // While held, no job starts (one that runs finishes): a frame is being
    // made, and the machine's cores are its own. Jobs fill the time frames
    // wait for their turn.
    virtual void Hold(bool held) = 0;
    // How many jobs run at once: so many are kept busy, and no more are queued
    // (the next frame may want other pictures first).
    virtual size_t Concurrency() const = 0;
};

}  // namespace engine::sdl
