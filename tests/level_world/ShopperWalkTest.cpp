/*
 * Plays whole walks of the shopper through a running level and checks where it ends up, how many
 * moves and crash sounds this costs and which animation is shown. Each test gets a fresh level
 * from the fixture, queues a swipe, runs frames and then looks at the result. Obstacles, disabled
 * input, frozen time, knockback and deactivation are each brought in before or during such a walk.
 * Frames advance only when a test asks for them, so "mid-walk" always means a chosen number of
 * frames after the swipe.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "level/Character/Character.h"
#include "level/Trolley/Trolley.h"
#include "level/Trolley/TrolleyManager.h"
#include "tests/support/TestLevel.h"

using Assets::Scripts::Character::Actions;
using Assets::Scripts::InputDetection::InputDirection;
using levelsupport::Cell;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

namespace {

// A 5x5 level with the shopper in the middle cell, the till in a corner and
// the one item of the list off every walk the cases take; the clock leaves
// minutes for them.
LevelMapMaker MiddleStart() {
    LevelMapMaker map("MoveCountLevel1");
    // Cells run from 0 to 4 on both axes, so from {2, 2} it is two cells to the edge in each
    // direction.
    map.WalkableRectangle(5, 5)
        .Shopper({2, 2})
        .Item({4, 3})
        .Till({4, 4}, true)
        .MoveCounts(100, 100, 100);
    return map;
}

// A started level, past its intro, ready for the first swipe.
struct Walk : ::testing::Test {
    Walk() : world(MiddleStart()) {}
    void SetUp() override {
        world.Start();
        world.SkipIntro();
        // Subscribing after the intro makes the count start with the first swipe. moved is
        // declared after world, so it is destroyed first, while the level still exists.
        moved = world.Shopper().MovedEvent.Subscribe([this] { ++movedEvents; });
    }
    engine::Animator* ShopperAnimator() const {
        return world.Shopper().GetGameObject().GetComponent<engine::Animator>();
    }

    TestLevel world;
    engine::Subscription moved;
    int movedEvents = 0;
};

}  // namespace

TEST_F(Walk, StopsAtThePathsEndWithOneMoveAndOneCrash) {
    ASSERT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({2, 2}));
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "S_SW") << "faces the start direction";

    world.TouchSwipe(InputDirection::NE);
    // Four frames let the swipe land and the first step begin, but do not finish the walk.
    world.Frames(4);
    EXPECT_TRUE(world.Shopper().IsMoving());
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "W_NE");
    ASSERT_TRUE(world.RunUntilStill());

    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({4, 2}))
        << "two cells NE to the edge of the path";
    EXPECT_EQ(movedEvents, 1);
    EXPECT_EQ(world.CrashCount(), 1);
    EXPECT_EQ(world.Shopper().Direction(), InputDirection::NE);
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "S_NE");
    const auto* trolley =
        world.Shopper().GetGameObject().GetComponent<Assets::Scripts::Trolley::TrolleyManager>();
    EXPECT_EQ(
        trolley->Trolley()->GetGameObject().GetComponent<engine::Animator>()->CurrentStateName(),
        "NE")
        << "the trolley turned with the shopper";
    world.Frames(120);
    EXPECT_EQ(world.CrashCount(), 1) << "standing still makes no more sound";
}

TEST_F(Walk, EachDirectionWalksToItsEdge) {
    // The rows form one route and cannot be reordered, as each walk starts where the last one
    // ended: {2, 2}, {0, 2}, {0, 4}, {0, 0}, {4, 0}.
    const struct {
        InputDirection direction;
        Cell end;
    } cases[] = {{InputDirection::SW, {0, 2}},
                 {InputDirection::NW, {0, 4}},
                 {InputDirection::SE, {0, 0}},
                 {InputDirection::NE, {4, 0}}};
    int crashes = 0;
    for (const auto& c : cases) {
        world.TouchSwipe(c.direction);
        ASSERT_TRUE(world.RunUntilStill());
        EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint(c.end))
            << static_cast<int>(c.direction);
        EXPECT_EQ(world.CrashCount(), ++crashes);
    }
    EXPECT_EQ(movedEvents, 4);
}

TEST_F(Walk, SwipeIntoTheEdgeCostsNoMoveAndMakesNoSound) {
    world.TouchSwipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    // Remembers the crash of the first walk, so that the check below sees only what the second
    // swipe adds.
    const int crashes = world.CrashCount();
    world.TouchSwipe(InputDirection::NE);
    world.Frames(30);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({4, 2}));
    EXPECT_EQ(movedEvents, 1);
    EXPECT_EQ(world.CrashCount(), crashes);
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "S_NE") << "no walk is shown";
}

TEST_F(Walk, SwipesWhileWalkingOrWithInputOffAreIgnored) {
    world.TouchSwipe(InputDirection::SW);
    world.Frames(5);
    ASSERT_TRUE(world.Shopper().IsMoving());
    // Had this swipe been taken or kept for later, the shopper would not end at {0, 2} with a
    // single move.
    world.TouchSwipe(InputDirection::NW);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({0, 2}));
    EXPECT_EQ(movedEvents, 1);

    world.Shopper().SetIsUserInputEnabled(false);
    world.TouchSwipe(InputDirection::NE);
    world.Frames(30);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({0, 2}));
    EXPECT_EQ(movedEvents, 1);
}

TEST_F(Walk, SwitchingInputOffDoesNotStopAWalk) {
    world.TouchSwipe(InputDirection::SW);
    world.Frames(5);
    // Input is switched off after the walk has begun; the flag holds back new swipes, not steps
    // already under way.
    world.Shopper().SetIsUserInputEnabled(false);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({0, 2}));
}

TEST_F(Walk, StandsStillWhileTheGameIsFrozen) {
    world.TouchSwipe(InputDirection::SW);
    world.Frames(5);
    ASSERT_TRUE(world.Shopper().IsMoving());
    const engine::Vector3 frozenAt = world.Shopper().GetTransform().Position();
    // Frames still run at a time scale of 0, but no game time passes, so the position must stay
    // exactly equal. Back at 1, the same walk goes on to its edge.
    world.Context().time.SetTimeScale(0.0f);
    world.Frames(60);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), frozenAt);
    world.Context().time.SetTimeScale(1.0f);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({0, 2}));
}

TEST_F(Walk, ASwingingAisleAheadBlocksLikeTheEdge) {
    // The aisle stands in the very next cell, so the walk is refused before its first step: no
    // move is counted and no crash is heard.
    world.AddTaggedCollider("SA", {3, 2});
    world.TouchSwipe(InputDirection::NE);
    world.Frames(30);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({2, 2}));
    EXPECT_EQ(movedEvents, 0);
    EXPECT_EQ(world.CrashCount(), 0);
}

TEST_F(Walk, PeopleAndSpillagesSlowTheStepToACrawl) {
    // A person two cells ahead: the step into its cell and the step out of it crawl.
    world.AddTaggedCollider("N", {3, 2});
    world.TouchSwipe(InputDirection::NE);
    world.Frames(4);  // the swipe lands and the first step starts
    const int walkFrames = [&] {
        int frames = 0;
        // The limit of 1000 frames ends the loop even if the shopper never stops.
        while (world.Shopper().IsMoving() && frames < 1000) {
            world.Frames(1);
            ++frames;
        }
        return frames;
    }();
    // Two crawling steps of about 2.24 s each at 60 frames a second.
    EXPECT_GT(walkFrames, 250);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({4, 2}));
    EXPECT_GE(world.PlayCount("PersonBump.wav"), 1);
}

TEST_F(Walk, ASpillageDecidesBeforeAPersonAndMakesNoPersonSound) {
    // The spillage became active first, so the probe at the target finds it first.
    world.AddTaggedCollider("S", {3, 2});
    world.AddTaggedCollider("N", {3, 2});
    world.TouchSwipe(InputDirection::NE);
    world.Frames(4);
    // 60 frames are one second, less than half of a crawling step, so the shopper must still be on
    // its way into the first cell.
    world.Frames(60);
    EXPECT_TRUE(world.Shopper().IsMoving()) << "one second in, still crawling into the spillage";
    EXPECT_EQ(world.PlayCount("PersonBump.wav"), 0);
}

TEST_F(Walk, KnockBackSnapsToTheCellOrSendsTheShopperOff) {
    world.TouchSwipe(InputDirection::SW);
    world.Frames(5);  // between cells
    world.Shopper().OnKnockedBySwingingAisle(std::nullopt);
    world.Frames(1);
    EXPECT_FALSE(world.Shopper().IsMoving());
    const engine::Vector3 snapped = world.Shopper().GetTransform().Position();
    // Five frames into the step from {2, 2} to {1, 2}, either cell may be the one it snaps to, so
    // both are accepted.
    EXPECT_TRUE(snapped == StandingPoint({2, 2}) || snapped == StandingPoint({1, 2}))
        << snapped.x << ", " << snapped.y;
    EXPECT_EQ(world.CrashCount(), 1);
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "S_SW");

    // Sent off NW: a forced move that raises its own MovedEvent.
    const int before = movedEvents;
    world.Shopper().OnKnockedBySwingingAisle(InputDirection::NW);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(movedEvents, before + 1);
    // The walk ends at {2, 4} or {1, 4}, depending on the cell it snapped to. Their y values are
    // 1.75 and 1.5 against 1.25 for {0, 4}, so both lie within the tolerance.
    EXPECT_NEAR(world.Shopper().GetTransform().Position().y, StandingPoint({0, 4}).y, 0.75f);
    EXPECT_EQ(world.Shopper().Direction(), InputDirection::NW);
    // The total of 3 includes the crash from the first knock above.
    EXPECT_EQ(world.CrashCount(), 3) << "one for the hit, one at the end of the forced walk";

    // Swiping works again afterwards.
    world.TouchSwipe(InputDirection::SE);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(movedEvents, before + 2);
}

TEST_F(Walk, AShopperDeactivatedMidWalkTakesSwipesAgainWhenBack) {
    world.TouchSwipe(InputDirection::SW);
    world.Frames(5);
    ASSERT_TRUE(world.Shopper().IsMoving());
    world.Shopper().GetGameObject().SetActive(false);
    world.Frames(2);
    world.Shopper().GetGameObject().SetActive(true);
    // No frame has run since the shopper came back, so the walk was dropped by the deactivation
    // itself and not by a later step.
    EXPECT_FALSE(world.Shopper().IsMoving());
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "S_SW");
    world.TouchSwipe(InputDirection::NW);
    ASSERT_TRUE(world.RunUntilStill());
    // The interrupted walk counts as a move too, although it never reached its edge.
    EXPECT_EQ(movedEvents, 2);
    EXPECT_EQ(world.Shopper().Direction(), InputDirection::NW);
    EXPECT_EQ(ShopperAnimator()->CurrentStateName(), "S_NW");
}
