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

// A level with a till picker: the swipes to the first till with every item
// (the last of them brings the show) and, per candidate in map order, the
// route from the closed first till to that candidate.
struct PickerLevel {
    const char* scene;
    std::vector<D> toFirstTill;
    std::vector<std::vector<D>> routes;
    bool threeStarsAtEveryTill = false;  // whichever till opens, its route keeps three stars
};

class TillPickerLevel : public testing::TestWithParam<PickerLevel> {};

// The level checker cannot follow the draw, so this proves the till picker's
// level winnable whichever till the show opens: the route to the first till,
// then the route from there to the till drawn.
TEST_P(TillPickerLevel, IsWonAtEveryTillTheShowCanOpen) {
    const PickerLevel& shop = GetParam();
    std::vector<D> beforeShow = shop.toFirstTill;
    const D intoFirstTill = beforeShow.back();
    beforeShow.pop_back();
    for (size_t winner = 0; winner < shop.routes.size(); ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level(shop.scene);
        ASSERT_TRUE(level.WaitUntilReady());
        level.Swipes(beforeShow);
        level.Runtime().Context().random.Seed(
            SeedDrawing(static_cast<int>(winner), static_cast<int>(shop.routes.size())));
        level.Swipe(intoFirstTill);  // with every item into the first till: the show
        auto* picker = level.Component<TillRandomPicker>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->PlayedOnce());
        ASSERT_EQ(picker->Winner(), picker->gameObjectsToPickFrom[winner].Get());
        for (int i = 0; i < 1800 && level.State() != GameStateEnum::Playing; ++i) {
            level.Frames(1);
        }
        ASSERT_EQ(level.State(), GameStateEnum::Playing);
        level.Frames(30);  // the step the show froze ends at the closed till
        level.Swipes(shop.routes[winner]);
        level.Frames(2);
        EXPECT_EQ(level.State(), GameStateEnum::Win);
        if (shop.threeStarsAtEveryTill) {
            EXPECT_EQ(level.Session().Result().stars, 3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TillPickerLevel,
                         testing::Values(PickerLevel{"TimerLevel6",
                                                     {D::SE, D::NE, D::NW, D::SW, D::SE, D::SW},
                                                     {
                                                         {D::NE, D::NW, D::SW, D::NW, D::NE, D::SE,
                                                          D::SW},                // the west till
                                                         {D::NE, D::SE, D::SW},  // the east till
                                                     }},
                                         // In a move-count level the stars allow four swipes after
                                         // the first till, which both routes keep to.
                                         PickerLevel{
                                             "MoveCountLevel20",
                                             {D::NW, D::SE, D::NE, D::NW, D::SW, D::NW, D::SE,
                                              D::NE, D::NW, D::SE, D::SW, D::NW, D::SW, D::NW},
                                             {
                                                 {D::NE, D::NW, D::SW, D::SE},  // the west till
                                                 {D::NE, D::SE, D::SW, D::NW},  // the east till
                                             }}),
                         [](const auto& info) { return std::string(info.param.scene); });
