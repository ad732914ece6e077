/*
 * Checks the object pool, the two reusable wait objects and the bounds of the random ranges. The
 * pool gets its objects from a factory that wraps a prefab, and a counting subclass reveals how
 * often an object was set up. The wait tests start a routine that awaits the same object
 * repeatedly and records the game time at each end, then advance frames and compare those times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Routine.h"
#include "level/Pooling/Pool.h"
#include "level/Pooling/PrefabFactory.h"
#include "level/WaitForSeconds/CustomWaitForSeconds.h"
#include "level/WaitForSeconds/RandomWaitForSeconds.h"
#include "tests/engine/TestScene.h"

using Assets::Scripts::Pooling::Pool;
using Assets::Scripts::Pooling::PrefabFactory;
using Assets::Scripts::WaitForSeconds::CustomWaitForSeconds;
using Assets::Scripts::WaitForSeconds::RandomWaitForSeconds;
using enginetest::TestWorld;

namespace {

class Pooled : public engine::Component {};

// The pool calls InitialiseGameObject for a newly made object but not for one handed out again, so
// the counter equals the number of objects made.
class CountingPool : public Pool<Pooled> {
public:
    using Pool::Pool;
    int initialised = 0;

protected:
    void InitialiseGameObject(Pooled& /*object*/) override { ++initialised; }
};

engine::Prefab PooledPrefab() {
    return engine::Prefab(
        [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.CreateGameObject("pooled", parent);
            root.AddComponent<Pooled>();
            return root;
        });
}

}  // namespace

// Create(1) stocks one object, which the first Allocate takes; the second finds the pool empty and
// makes another, so initialised is 2. After first and then second are released, allocation returns
// second and then first, and the count stays 2.
TEST(Pool, SizeOneHandsOutPooledThenNewThenLastReleasedFirst) {
    TestWorld world;
    engine::GameObject& parent = world.scene->CreateGameObject("pool");
    world.Frames(1);
    CountingPool pool(std::make_unique<PrefabFactory<Pooled>>(PooledPrefab(), parent));
    pool.Create(1);
    ASSERT_EQ(pool.AvailableCount(), 1u);
    Pooled* first = pool.Allocate();
    Pooled* second = pool.Allocate();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.initialised, 2) << "every made object is initialised once";
    EXPECT_EQ(second->GetGameObject().Parent(), &parent);
    pool.Release(*first);
    pool.Release(*second);
    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(pool.Allocate(), first);
    EXPECT_EQ(pool.initialised, 2);
}

namespace {

// Waits on one reusable wait object several times and notes when each wait ended.
class Waiter : public engine::Component {
public:
    std::vector<float> ends;

    // The wait is used through a pointer, so it must outlive the routine and be ready again after
    // each completed wait.
    engine::Routine WaitRepeatedly(engine::CustomYieldInstruction* wait, int times) {
        for (int i = 0; i < times; ++i) {
            co_await *wait;
            ends.push_back(GetTime().GameTime());
        }
    }
};

struct WaitFixture {
    TestWorld world;
    Waiter* waiter = nullptr;
    WaitFixture() {
        waiter = &world.scene->CreateGameObject("waiter").AddComponent<Waiter>();
        world.Frames(1);
    }
};

}  // namespace

TEST(CustomWaitForSeconds, WaitedOnTwiceWaitsTheSecondsEachTime) {
    WaitFixture f;
    CustomWaitForSeconds wait(f.world.context.time);
    wait.SetSeconds(0.5f);
    const float start = f.world.context.time.GameTime();
    f.waiter->StartRoutine(f.waiter->WaitRepeatedly(&wait, 2));
    // Two waits of 0.5 s need about 60 frames. Each can end only on a frame, hence the spare
    // frames here and the tolerance of 1/60 s below.
    f.world.Frames(70);
    ASSERT_EQ(f.waiter->ends.size(), 2u);
    EXPECT_NEAR(f.waiter->ends[0] - start, 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(f.waiter->ends[1] - f.waiter->ends[0], 0.5f, 1.0f / 60.0f + 1e-4f);
}

TEST(CustomWaitForSeconds, StandsStillWhileTheGameIsFrozen) {
    WaitFixture f;
    CustomWaitForSeconds wait(f.world.context.time);
    wait.SetSeconds(0.1f);
    f.world.context.time.SetTimeScale(0.0f);
    f.waiter->StartRoutine(f.waiter->WaitRepeatedly(&wait, 1));
    // About 2 s of frames against a wait of 0.1 s, or six frames; the 8 frames after the thaw are
    // enough to finish it.
    f.world.Frames(120);
    EXPECT_TRUE(f.waiter->ends.empty());
    f.world.context.time.SetTimeScale(1.0f);
    f.world.Frames(8);
    EXPECT_EQ(f.waiter->ends.size(), 1u);
}

TEST(RandomWaitForSeconds, EachCompletedWaitDrawsAFreshLengthWithinBounds) {
    WaitFixture f;
    f.world.context.random.Seed(7);
    RandomWaitForSeconds wait(1.0f, 4.0f, f.world.context.time, f.world.context.random);
    const float start = f.world.context.time.GameTime();
    f.waiter->StartRoutine(f.waiter->WaitRepeatedly(&wait, 6));
    // Six waits of at most 4 s make 24 s; running 26 s also covers the rounding of each wait up to
    // a whole frame.
    f.world.Frames(60 * 26);
    ASSERT_EQ(f.waiter->ends.size(), 6u);
    std::vector<float> lengths;
    float previous = start;
    for (float end : f.waiter->ends) {
        lengths.push_back(end - previous);
        previous = end;
    }
    for (float length : lengths) {
        EXPECT_GE(length, 1.0f - 1e-4f);
        EXPECT_LE(length, 4.0f + 1.0f / 60.0f + 1e-4f);
    }
    EXPECT_GT(*std::max_element(lengths.begin(), lengths.end()) -
                  *std::min_element(lengths.begin(), lengths.end()),
              0.1f)
        << "the lengths are drawn afresh, not repeated";
}

TEST(Random, BoundsAreHonoured) {
    engine::Random random(3);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so 2 is the highest value here, and sawMax
        // proves that it is reached.
        const int value = random.Range(0, 3);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
        const float f = random.Range(1.0f, 1.0f);
        EXPECT_EQ(f, 1.0f);
        sawMax = sawMax || value == 2;
    }
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its lower bound";
}
