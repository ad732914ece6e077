/*
 * Checks how coroutines started on a component run, wait and end. StartRoutine runs a routine up
 * to its first wait, and each later frame resumes it if its wait is over. The Runner supplies
 * routines that loop, nest, wait, throw or stop themselves, and the tests read its counters after
 * a number of frames. Alive objects inside the routines show whether their coroutine frames were
 * really destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "tests/engine/TestScene.h"

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using enginetest::TestWorld;

namespace {

// Counts live routine frames: each frame holds one Alive for as long as it exists.
struct Liveness {
    int frames = 0;
};

// Held as a local in a routine, it is destroyed with the coroutine frame, even one suspended in an
// endless loop. Copying is barred because a copy would lower the count without having raised it.
class Alive {
public:
    explicit Alive(Liveness& liveness) : liveness_(liveness) { ++liveness_.frames; }
    ~Alive() { --liveness_.frames; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;

private:
    Liveness& liveness_;
};

class Runner : public engine::Component {
public:
    RoutineHandle handle;
    int ticks = 0;
    bool finished = false;

    Routine Forever(Liveness* liveness) {
        Alive alive(*liveness);
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    // Each level holds its own Alive while it waits for the next. Depth 3 gives levels 3, 2, 1 and
    // 0 and then the loop: five coroutine frames.
    Routine Nested(Liveness* liveness, int depth) {
        Alive alive(*liveness);
        if (depth > 0) {
            co_await Nested(liveness, depth - 1);
        } else {
            co_await Forever(liveness);
        }
    }
    Routine WaitGame(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        finished = true;
    }
    Routine WaitReal(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        finished = true;
    }
    Routine Child(int depth) {
        if (depth > 0) {
            co_await Child(depth - 1);
        }
    }
    // Child(0) ends without waiting, so the whole loop runs through in one go, however large the
    // depth.
    Routine Deep(int depth) {
        for (int i = 0; i < depth; ++i) {
            co_await Child(0);
        }
        finished = true;
    }
    Routine ThrowAfterAFrame() {
        co_await NextFrame{};
        throw std::runtime_error("routine failure");
    }
    Routine CatchChild() {
        try {
            // The child's exception comes out of this co_await, a frame after the child was
            // started, so an ordinary try block catches it.
            co_await ThrowAfterAFrame();
        } catch (const std::runtime_error&) {
            finished = true;
        }
    }
    Routine StopSelf() {
        co_await NextFrame{};  // the handle is only stored once the start returns
        ++ticks;
        // The body is still running here, so the stop cannot end it on the spot. It goes on to the
        // next co_await and is ended there; the second increment is never reached.
        handle.Stop();
        co_await NextFrame{};
        ++ticks;
    }
};

struct Fixture {
    TestWorld world;
    Liveness liveness;
    engine::GameObject* object = nullptr;
    Runner* runner = nullptr;

    Fixture() {
        object = &world.scene->CreateGameObject("runner");
        runner = &object->AddComponent<Runner>();
        // Activates the scene, so that the runner is awake before a test starts a routine on it.
        world.Frames(1);
    }
};

}  // namespace

TEST(Routine, RunsToFirstWaitAtOnceThenOncePerFrame) {
    Fixture f;
    f.runner->handle = f.runner->StartRoutine(f.runner->Forever(&f.liveness));
    // The first tick happens within StartRoutine; the three frames then add one each.
    EXPECT_EQ(f.runner->ticks, 1);
    f.world.Frames(3);
    EXPECT_EQ(f.runner->ticks, 4);
}

enum class Ender { Stop, Destroy, Deactivate };

class RoutineEnding : public ::testing::TestWithParam<Ender> {};

TEST_P(RoutineEnding, EndsEveryNestedFrame) {
    Fixture f;
    f.runner->handle = f.runner->StartRoutine(f.runner->Nested(&f.liveness, 3));
    EXPECT_EQ(f.liveness.frames, 5) << "four nested frames and the innermost loop";
    f.world.Frames(2);
    switch (GetParam()) {
        case Ender::Stop:
            f.runner->StopRoutine(f.runner->handle);
            break;
        case Ender::Destroy:
            f.world.scene->Destroy(*f.object);
            break;
        case Ender::Deactivate:
            f.object->SetActive(false);
            break;
    }
    // Checked before another frame runs: every ender destroys the nested coroutine frames at once,
    // even Destroy, which removes the object itself only when the frame ends.
    EXPECT_EQ(f.liveness.frames, 0);
    const int ticks = f.runner->ticks;
    // After Destroy the next frame would delete the runner, so it may only be read again in the
    // other two cases.
    if (GetParam() != Ender::Destroy) {
        f.world.Frames(2);
        EXPECT_EQ(f.runner->ticks, ticks);
        EXPECT_FALSE(f.runner->handle.IsRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(Enders, RoutineEnding,
                         ::testing::Values(Ender::Stop, Ender::Destroy, Ender::Deactivate));

TEST(Routine, DisablingTheComponentAloneKeepsItRunning) {
    Fixture f;
    f.runner->handle = f.runner->StartRoutine(f.runner->Forever(&f.liveness));
    f.runner->SetEnabled(false);
    f.world.Frames(2);
    // One tick at the start and one in each of the two frames: only the object's active state
    // matters to a routine, not the component's enabled flag.
    EXPECT_EQ(f.runner->ticks, 3);
}

TEST(Routine, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    Fixture f;
    engine::LogCapture log;
    f.object->SetActive(false);
    RoutineHandle handle = f.runner->StartRoutine(f.runner->Forever(&f.liveness));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(f.liveness.frames, 0) << "the refused routine's frame is destroyed, never run";
    EXPECT_TRUE(log.Contains("'runner'"));
}

struct WaitCase {
    const char* name;
    bool realTime;
    float timeScale;
    float seconds;
    int framesUntilDone;  // -1: never within the test
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, EndAfterTheRightFrames) {
    const WaitCase c = GetParam();
    Fixture f;
    f.world.context.time.SetTimeScale(c.timeScale);
    f.runner->StartRoutine(c.realTime ? f.runner->WaitReal(c.seconds)
                                      : f.runner->WaitGame(c.seconds));
    int frames = 0;
    // The limit ends the test for a wait that never finishes, as with frozen game time; such a
    // case is then reported as -1.
    while (!f.runner->finished && frames < 200) {
        f.world.Frames(1);
        ++frames;
    }
    EXPECT_EQ(f.runner->finished ? frames : -1, c.framesUntilDone);
}

// A test frame lasts 1/60 second, so half a second takes 30 frames. At half speed each frame adds
// only 1/120 second of game time, which makes 60. Real time ignores the scale, and a wait of zero
// seconds still lasts until the next frame.
INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaits,
                         ::testing::Values(WaitCase{"GameHalfSecond", false, 1.0f, 0.5f, 30},
                                           WaitCase{"GameAtHalfSpeed", false, 0.5f, 0.5f, 60},
                                           WaitCase{"GameFrozen", false, 0.0f, 0.5f, -1},
                                           WaitCase{"RealWhileFrozen", true, 0.0f, 0.5f, 30},
                                           WaitCase{"GameZeroSeconds", false, 1.0f, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, ConditionWaitsTestOncePerFrameAndDoNotSuspendWhenAlreadyMet) {
    Fixture f;
    int polls = 0;
    bool open = false;
    bool done = false;
    // The coroutine reaches its captures through this lambda object, so the lambda needs a name
    // and must live as long as the routine; a temporary called in place would be gone by the first
    // resume.
    auto routine = [&]() -> Routine {
        auto isOpen = [&] {
            ++polls;
            return open;
        };
        co_await engine::WaitUntil{isOpen};
        // WaitWhile waits as long as its condition is true. This one is false from the start, so
        // the routine goes straight on and is done in the same frame in which isOpen turned true.
        auto alwaysMet = [] { return false; };
        co_await engine::WaitWhile{alwaysMet};
        done = true;
    };
    f.runner->StartRoutine(routine());
    f.world.Frames(3);
    EXPECT_EQ(polls, 4) << "once at the start, then once per frame";
    open = true;
    f.world.Frames(1);
    EXPECT_TRUE(done);
}

namespace {

class CountdownWait : public engine::CustomYieldInstruction {
public:
    int remaining = 3;
    // Answers true for 3, 2 and 1 and false on the fourth call. The first call comes at the start
    // and one follows in each frame, so the wait ends in the third frame.
    bool KeepWaiting() override { return remaining-- > 0; }
};

}  // namespace

TEST(Routine, CustomWaitObjectIsAskedEachFrame) {
    Fixture f;
    CountdownWait wait;
    bool done = false;
    auto routine = [&]() -> Routine {
        co_await wait;
        done = true;
    };
    f.runner->StartRoutine(routine());
    f.world.Frames(2);
    EXPECT_FALSE(done);
    f.world.Frames(1);
    EXPECT_TRUE(done);
}

TEST(Routine, ChildExceptionReachesTheParentAndRootExceptionIsLogged) {
    Fixture f;
    engine::LogCapture log;
    f.runner->StartRoutine(f.runner->CatchChild());
    RoutineHandle failing = f.runner->StartRoutine(f.runner->ThrowAfterAFrame());
    f.world.Frames(2);
    EXPECT_TRUE(f.runner->finished);
    EXPECT_FALSE(failing.IsRunning());
    // Both routines throw in the first frame, but only the one without a parent to catch it is
    // logged, hence a single error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("routine failure"));
}

TEST(Routine, StoppingItselfTakesEffectAtItsNextWait) {
    Fixture f;
    f.runner->handle = f.runner->StartRoutine(f.runner->StopSelf());
    f.world.Frames(2);
    // One tick from before the stop took effect; a second would mean the routine had passed its
    // next wait.
    EXPECT_EQ(f.runner->ticks, 1);
    EXPECT_FALSE(f.runner->handle.IsRunning());
}

TEST(Routine, ManyChildrenFinishingAtOnceKeepTheStackFlat) {
    Fixture f;
    f.runner->StartRoutine(f.runner->Deep(50000));
    // No frame is run: all 50000 children finish within StartRoutine. If each finished child
    // resumed its parent through a nested call, the stack would grow with every one of them.
    EXPECT_TRUE(f.runner->finished);
}
