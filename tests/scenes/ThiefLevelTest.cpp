#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/Character/Character.h"
#include "level/GameState/GameStateEnum.h"
#include "level/Items/Item.h"
#include "level/RandomPicker/ThiefRandomPicker.h"
#include "level/Thieves/ThiefManager.h"
#include "tests/scenes/LevelScenario.h"

namespace {

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::RandomPickers::ThiefRandomPicker;
using D = Assets::Scripts::InputDetection::InputDirection;
using scenestest::LevelScenario;

// A seed under which the run's first draw below `count` is `wanted`.
uint32_t SeedDrawing(int wanted, int count) {
    for (uint32_t seed = 1;; ++seed) {
        engine::Random random(seed);
        if (random.Range(0, count) == wanted) {
            return seed;
        }
    }
}

// Plays up to the collection that starts the theft with the landing place
// forced to `winner`, waits out the show and the slide it froze, then takes
// `route` to pick the item up again and reach the till: the level must be won.
void WinAfterTheftAt(LevelScenario& level, const std::vector<D>& toTheft,
                     const std::vector<D>& route, int winner, int count) {
    level.Swipes(std::vector<D>(toTheft.begin(), toTheft.end() - 1));
    level.Runtime().Context().random.Seed(SeedDrawing(winner, count));
    level.Swipe(toTheft.back());
    auto* picker = level.Component<ThiefRandomPicker>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(level.WaitUntilPlaying());
    ASSERT_EQ(picker->gameObjectsToPickFrom.size(), static_cast<size_t>(count));
    ASSERT_EQ(picker->Winner(), picker->gameObjectsToPickFrom[winner].Get());
    ASSERT_NE(picker->StolenItem(), nullptr);
    // The slide the theft froze goes on to its end (through a crawl, maybe).
    const auto* shopper = level.Session().Watcher().Shopper();
    ASSERT_NE(shopper, nullptr);
    for (int i = 0; i < 600 && shopper->IsMoving(); ++i) {
        level.Frames(1);
    }
    level.Frames(30);
    level.Swipes(route);
    level.Frames(2);
    EXPECT_EQ(level.State(), GameStateEnum::Win);
}

}  // namespace

// The level checker plays as if nothing were stolen, so this proves the
// thief's level winnable wherever the stolen item lands: up to the theft in
// the far corner, then the route that picks the item up again on the way.
TEST(ThiefLevel, TimerLevel8IsWonWhereverTheStolenItemLands) {
    const std::vector<std::vector<D>> routes = {
        {D::SW, D::SE, D::NE, D::SW, D::NW},  // back to the far east corner
        {D::SW, D::SE, D::SW, D::NW},         // down the west aisle
    };
    for (size_t winner = 0; winner < routes.size(); ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level("TimerLevel8");
        ASSERT_TRUE(level.WaitUntilReady());
        level.Swipe(D::NE);  // past the first item: a fly-by
        level.Runtime().Context().random.Seed(
            SeedDrawing(static_cast<int>(winner), static_cast<int>(routes.size())));
        level.Swipe(D::NW);  // onto the second item in the corner: the theft
        auto* picker = level.Component<ThiefRandomPicker>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(level.WaitUntilPlaying());
        ASSERT_EQ(picker->Winner(), picker->gameObjectsToPickFrom[winner].Get());
        ASSERT_NE(picker->StolenItem(), nullptr);
        EXPECT_TRUE(picker->StolenItem()->GetGameObject().ActiveSelf());
        level.Frames(30);
        level.Swipes(routes[winner]);
        level.Frames(2);
        EXPECT_EQ(level.State(), GameStateEnum::Win);
    }
}

namespace {

// A later level whose thief strikes at the second item: the fewest swipes up to
// the one that collects it, then one route per landing place (in the order of
// the level's Thief layer) that picks the stolen item up again and ends at the
// open till.
struct ThiefLevelPlan {
    const char* scene;
    std::vector<D> toTheft;
    std::vector<std::vector<D>> fromLanding;
    bool threeStarsAtEveryLanding = false;  // its star counts allow the longest route
};

class LaterThiefLevels : public testing::TestWithParam<ThiefLevelPlan> {};

}  // namespace

TEST_P(LaterThiefLevels, AreWonWhereverTheStolenItemLands) {
    const ThiefLevelPlan& plan = GetParam();
    const int count = static_cast<int>(plan.fromLanding.size());
    for (int winner = 0; winner < count; ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level(plan.scene);
        ASSERT_TRUE(level.WaitUntilReady());
        WinAfterTheftAt(level, plan.toTheft, plan.fromLanding[winner], winner, count);
        if (HasFatalFailure()) {
            return;
        }
        if (plan.threeStarsAtEveryLanding) {
            EXPECT_EQ(level.Session().Result().stars, 3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LaterThiefLevels,
    testing::Values(
        ThiefLevelPlan{"TimerLevel13",
                       {D::NE},
                       {{D::SW, D::NW, D::NE, D::NW, D::NE, D::SE, D::NE, D::NW, D::SW, D::NW,
                         D::NE, D::SE, D::SW},
                        {D::SW, D::NW, D::NE, D::NW, D::NE, D::SE, D::SW, D::SE, D::NW}}},
        ThiefLevelPlan{"TimerLevel19",
                       {D::NW, D::SW, D::SE, D::NE, D::SE, D::SW, D::NW, D::NE, D::SE},
                       {{D::NE, D::SW},
                        {D::NW, D::NE, D::SE, D::SW},
                        {D::NW, D::SW, D::SE, D::NE, D::SE, D::NW, D::NE, D::SE, D::SW}}},
        ThiefLevelPlan{"TimerLevel25",
                       {D::SE, D::SW, D::NW, D::SW, D::NW, D::NE},
                       {{D::SE, D::NW, D::SW, D::SE, D::NE, D::SE, D::SW, D::NW},
                        {D::SW, D::SE, D::NE, D::SE, D::NE, D::SW, D::NW}}},
        ThiefLevelPlan{"TimerLevel33",
                       {D::NE, D::SE, D::SW, D::NW, D::NE, D::NW, D::NE, D::NW, D::NE},
                       {{D::SE, D::NW, D::SW, D::SE, D::NE, D::SE, D::SW, D::NW},
                        {D::SE, D::SW, D::NW, D::NE, D::NW, D::SW, D::NW, D::NE, D::NW, D::NE,
                         D::NW, D::SW, D::SE, D::NE, D::SE, D::SW, D::NW},
                        {D::SE, D::SW, D::NW, D::NE, D::NW, D::SW, D::NW, D::NE, D::NW, D::NE,
                         D::NW, D::SW, D::SE, D::NE, D::SE, D::SW, D::NW}}},
        ThiefLevelPlan{
            "TimerLevel39",
            {D::SE, D::SW, D::NW, D::SE, D::NE},
            {{D::NW, D::SW, D::SE, D::NE, D::SE, D::NE, D::SE, D::NE, D::NW, D::SE, D::SW},
             {D::SW, D::NE, D::NW, D::SW, D::SE, D::NE, D::SE, D::NE, D::SE, D::NE, D::NW, D::SE,
              D::SW},
             {D::NW, D::SW, D::SE, D::NE, D::SE, D::SW, D::SE, D::NW, D::SW, D::SE, D::NE, D::SE,
              D::NE, D::SE, D::NE, D::NW, D::SE, D::SW}}},
        // The second item is taken where a slide ends; its stars allow either route.
        ThiefLevelPlan{
            "MoveCountLevel21",
            {D::SE, D::NE, D::SE, D::SW, D::NW, D::SW, D::NW, D::NE},
            {{D::SW, D::NE, D::SE, D::NE, D::NW, D::SW, D::SE, D::SW, D::NW, D::SW},  // west wall
             {D::SW, D::SE, D::SW, D::NE, D::SE, D::SW, D::SE, D::NE, D::NW, D::NE, D::NW,
              D::SW}},  // the middle of the front
            true}),
    [](const auto& info) { return std::string(info.param.scene); });

namespace {

// A level whose thief strikes at a random count of collected items: the count
// is drawn as the level starts, from the run's seed, so the plan names the one
// the game's default seed draws (the replay's), with the fewest swipes up to
// that collection and one route per landing place from there.
struct RandomThiefPlan {
    const char* scene;
    int32_t strikesAt;
    std::vector<D> toTheft;
    std::vector<std::vector<D>> fromLanding;
};

class RandomThiefLevels : public testing::TestWithParam<RandomThiefPlan> {};

}  // namespace

TEST_P(RandomThiefLevels, AreWonWhereverTheStolenItemLands) {
    const RandomThiefPlan& plan = GetParam();
    const int count = static_cast<int>(plan.fromLanding.size());
    for (int winner = 0; winner < count; ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level(plan.scene);
        ASSERT_TRUE(level.WaitUntilReady());
        const auto* thief = level.Component<Assets::Scripts::Thieves::ThiefManager>();
        ASSERT_NE(thief, nullptr);
        ASSERT_EQ(thief->TotalItemsToBeCollectedBeforeStealing(), plan.strikesAt);
        WinAfterTheftAt(level, plan.toTheft, plan.fromLanding[winner], winner, count);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RandomThiefLevels,
    testing::Values(RandomThiefPlan{"TimerLevel22",
                                    4,
                                    {D::SW, D::NW, D::NE, D::NW, D::SW, D::NW, D::NE, D::SE},
                                    {{D::NW, D::NE, D::SE, D::SW, D::NW},
                                     {D::SW, D::NW, D::NE, D::NW, D::SE, D::SW, D::NW},
                                     {D::NW, D::SE, D::SW, D::NW}}},
                    RandomThiefPlan{"TimerLevel28",
                                    4,
                                    {D::NW, D::NE, D::SE, D::SW, D::SE, D::NW, D::NE},
                                    {{D::SE, D::NE, D::SW, D::NW},
                                     {D::SW, D::NE, D::SE, D::SW, D::NW},
                                     {D::SE, D::SW, D::NW, D::NE, D::SW}}},
                    RandomThiefPlan{
                        "TimerLevel36",
                        5,
                        {D::NE, D::SE, D::SW, D::NW, D::NE},
                        {{D::NW, D::NE, D::NW, D::NE, D::SE, D::SW, D::NW, D::SW, D::NW, D::NE,
                          D::SE, D::SW, D::NW},
                         {D::NW, D::NE, D::NW, D::SW, D::NW, D::NE, D::SE, D::SW, D::NW},
                         {D::NW, D::NE, D::NW, D::SW, D::NW, D::NE, D::SE, D::SW, D::NW}}}),
    [](const auto& info) { return std::string(info.param.scene); });
