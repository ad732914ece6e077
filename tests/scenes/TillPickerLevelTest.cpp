#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/GameState/GameStateEnum.h"
#include "level/RandomPicker/TillRandomPicker.h"
#include "tests/scenes/LevelScenario.h"

namespace {

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::RandomPickers::TillRandomPicker;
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

}  // namespace

// The level checker cannot follow the draw, so this proves the till picker's
// level winnable whichever till the show opens: the route to the first till,
// then the route from there to the till drawn.
TEST(TillPickerLevel, TimerLevel6IsWonAtEveryTillTheShowCanOpen) {
    const std::vector<std::vector<D>> routes = {
        {D::NE, D::NW, D::SW, D::NW, D::NE, D::SE, D::SW},  // the west till
        {D::NE, D::SE, D::SW},                              // the east till
    };
    for (size_t winner = 0; winner < routes.size(); ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level("TimerLevel6");
        ASSERT_TRUE(level.WaitUntilReady());
        level.Swipes({D::SE, D::NE, D::NW, D::SW, D::SE});
        level.Runtime().Context().random.Seed(
            SeedDrawing(static_cast<int>(winner), static_cast<int>(routes.size())));
        level.Swipe(D::SW);  // with every item into the first till: the show
        auto* picker = level.Component<TillRandomPicker>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->PlayedOnce());
        ASSERT_EQ(picker->Winner(), picker->gameObjectsToPickFrom[winner].Get());
        ASSERT_TRUE(level.WaitUntilPlaying());
        level.Frames(30);  // the step the show froze ends at the closed till
        level.Swipes(routes[winner]);
        level.Frames(2);
        EXPECT_EQ(level.State(), GameStateEnum::Win);
    }
}

namespace {

// A later level with a till picker: the fewest swipes into the first till with
// every item, then from the closed till one route per candidate till, in the
// order of the level's TillPicker layer.
struct PickerLevel {
    const char* scene;
    std::vector<D> toFirstTill;
    std::vector<std::vector<D>> toCandidate;
    bool threeStarsAtEveryTill = false;  // its star counts allow the longest route
};

class LaterPickerLevels : public testing::TestWithParam<PickerLevel> {};

}  // namespace

TEST_P(LaterPickerLevels, AreWonAtEveryTillTheShowCanOpen) {
    const PickerLevel& plan = GetParam();
    const int count = static_cast<int>(plan.toCandidate.size());
    for (int winner = 0; winner < count; ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level(plan.scene);
        ASSERT_TRUE(level.WaitUntilReady());
        const std::vector<D> before(plan.toFirstTill.begin(), plan.toFirstTill.end() - 1);
        level.Swipes(before);
        level.Runtime().Context().random.Seed(SeedDrawing(winner, count));
        level.Swipe(plan.toFirstTill.back());
        auto* picker = level.Component<TillRandomPicker>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->PlayedOnce());
        ASSERT_EQ(picker->gameObjectsToPickFrom.size(), plan.toCandidate.size());
        ASSERT_EQ(picker->Winner(), picker->gameObjectsToPickFrom[winner].Get());
        ASSERT_TRUE(level.WaitUntilPlaying());
        level.Frames(30);
        level.Swipes(plan.toCandidate[winner]);
        level.Frames(2);
        EXPECT_EQ(level.State(), GameStateEnum::Win);
        if (plan.threeStarsAtEveryTill) {
            EXPECT_EQ(level.Session().Result().stars, 3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LaterPickerLevels,
    testing::Values(
        PickerLevel{
            "TimerLevel12",
            {D::SW, D::SE, D::NE, D::NW, D::NE, D::SE, D::SW},
            {{D::SE, D::NE, D::NW, D::NE, D::SE, D::SW}, {D::SE, D::NE, D::SE, D::SW, D::NW}}},
        PickerLevel{
            "TimerLevel15",
            {D::SW, D::NW, D::NE, D::SW, D::SE, D::NE, D::NW, D::SW, D::NW},
            {{D::NE, D::NW, D::NE, D::SE, D::SW, D::SE, D::SW, D::NW}, {D::NE, D::SE, D::SW}}},
        PickerLevel{"TimerLevel17",
                    {D::NW, D::NE, D::SW, D::NW, D::NE, D::SE, D::SW, D::NW},
                    {{D::NE, D::SE, D::NE, D::NW, D::SW, D::NW}, {D::NE, D::SE, D::SW}}},
        PickerLevel{"TimerLevel21",
                    {D::NE, D::SE, D::NW, D::SW, D::NW, D::SW, D::SE, D::NW},
                    {{D::SE, D::NE, D::NW, D::NE, D::SE, D::SW}, {D::NE, D::SE, D::SW}}},
        PickerLevel{"TimerLevel24",
                    {D::NE, D::NW, D::SW, D::SE, D::SW, D::SE, D::NE, D::NW, D::SW, D::NW, D::NE,
                     D::SE, D::SW},
                    {{D::NE, D::NW, D::SW, D::SE, D::SW, D::SE, D::NE, D::NW, D::SW, D::NW},
                     {D::NE, D::NW, D::SW, D::SE, D::SW, D::SE, D::SW, D::NW}}},
        PickerLevel{
            "TimerLevel27",
            {D::NW, D::NE, D::NW, D::SE, D::NE, D::NW, D::SW, D::NW, D::SW, D::NW, D::NE, D::SW},
            {{D::NE, D::NW, D::SW, D::NW}, {D::NE, D::SE, D::SW, D::NW}}},
        PickerLevel{
            "TimerLevel32",
            {D::NE, D::SW, D::SE, D::NE, D::NW, D::SW, D::NW, D::NE, D::SE, D::SW, D::NW},
            {{D::NE, D::SE, D::NE, D::NW, D::SW, D::NW, D::SW, D::NW}, {D::NE, D::SE, D::SW}}},
        PickerLevel{"TimerLevel35",
                    {D::SW, D::NW, D::NE, D::NW, D::NE, D::SE, D::SW, D::SE, D::NE, D::SE, D::NE,
                     D::NW, D::SW, D::NW},
                    {{D::NE, D::NW, D::NE, D::SE, D::SW, D::NW}, {D::NE, D::SE, D::SW, D::NW}}},
        PickerLevel{"TimerLevel38",
                    {D::SE, D::NE, D::NW, D::SW, D::NW, D::SW, D::SE, D::NE, D::NW, D::SW, D::SE,
                     D::NE, D::SE, D::SW, D::SE, D::NW},
                    {{D::SE, D::NE, D::SE, D::NE, D::NW, D::SW, D::NW, D::SW},
                     {D::SE, D::NE, D::SE, D::SW}}},
        // The stars allow four swipes after the first till, whichever opens.
        PickerLevel{"MoveCountLevel20",
                    {D::NW, D::SE, D::NE, D::NW, D::SW, D::NW, D::SE, D::NE, D::NW, D::SE, D::SW,
                     D::NW, D::SW, D::NW},
                    {{D::NE, D::NW, D::SW, D::SE}, {D::NE, D::SE, D::SW, D::NW}},
                    true}),
    [](const auto& info) { return std::string(info.param.scene); });
