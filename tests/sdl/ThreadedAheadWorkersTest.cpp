#include <gtest/gtest.h>

#include <atomic>

#include "engine/backends/sdl/ThreadedAheadWorkers.h"

namespace sdltest {
namespace {

using engine::sdl::ThreadedAheadWorkers;

// Draining is what the picture cache does before it frees what jobs read:
// it must find every job done even while a frame holds the workers back (a
// picture that fails mid-frame), and with no threads at all; so must the
// workers' end, which may come with jobs queued.
TEST(ThreadedAheadWorkers, DrainingAndTheEndRunEveryJobHeldOrNot) {
    for (const size_t threads : {size_t{0}, size_t{1}, size_t{3}}) {
        for (const bool held : {false, true}) {
            for (const bool drain : {false, true}) {
                std::atomic<int> ran{0};
                {
                    ThreadedAheadWorkers workers(threads);
                    workers.Hold(held);
                    for (int i = 0; i < 20; ++i) {
                        workers.Submit([&ran] { ++ran; });
                    }
                    if (drain) {
                        workers.Drain();
                        EXPECT_EQ(ran.load(), 20) << threads << " threads, held " << held;
                    }
                }
                EXPECT_EQ(ran.load(), 20) << threads << " threads, held " << held;
            }
        }
    }
}

}  // namespace
}  // namespace sdltest
