#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/GameState/GameStateEnum.h"
#include "level/Items/Item.h"
#include "level/RandomPicker/ThiefRandomPicker.h"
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

}  // namespace

// A level with a thief: the swipes up to the theft (the last of them takes
// the second item) and, per landing place in map order, the route that picks
// the item up again on the way to the till.
struct ThiefShop {
    const char* scene;
    std::vector<D> toTheft;
    std::vector<std::vector<D>> routes;
    bool threeStarsAtEveryLanding = false;  // its star counts allow the longest route
};

class ThiefLevel : public testing::TestWithParam<ThiefShop> {};

// The level checker plays as if nothing were stolen, so this proves the
// thief's level winnable wherever the stolen item lands: up to the theft,
// then the route that picks the item up again on the way.
TEST_P(ThiefLevel, IsWonWhereverTheStolenItemLands) {
    const ThiefShop& shop = GetParam();
    std::vector<D> beforeTheft = shop.toTheft;
    const D theft = beforeTheft.back();
    beforeTheft.pop_back();
    for (size_t winner = 0; winner < shop.routes.size(); ++winner) {
        SCOPED_TRACE(winner);
        LevelScenario level(shop.scene);
        ASSERT_TRUE(level.WaitUntilReady());
        level.Swipes(beforeTheft);
        level.Runtime().Context().random.Seed(
            SeedDrawing(static_cast<int>(winner), static_cast<int>(shop.routes.size())));
        level.Swipe(theft);
        auto* picker = level.Component<ThiefRandomPicker>();
        ASSERT_NE(picker, nullptr);
        for (int i = 0; i < 1800 && level.State() != GameStateEnum::Playing; ++i) {
            level.Frames(1);
        }
        ASSERT_EQ(level.State(), GameStateEnum::Playing);
        ASSERT_EQ(picker->Winner(), picker->gameObjectsToPickFrom[winner].Get());
        ASSERT_NE(picker->StolenItem(), nullptr);
        EXPECT_TRUE(picker->StolenItem()->GetGameObject().ActiveSelf());
        level.Frames(30);
        level.Swipes(shop.routes[winner]);
        level.Frames(2);
        EXPECT_EQ(level.State(), GameStateEnum::Win);
        if (shop.threeStarsAtEveryLanding) {
            EXPECT_EQ(level.Session().Result().stars, 3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ThiefLevel,
    testing::Values(
        // the second item is taken in the corner at the end of a slide
        ThiefShop{"TimerLevel8",
                  {D::NE, D::NW},
                  {
                      {D::SW, D::SE, D::NE, D::SW, D::NW},  // back to the far east corner
                      {D::SW, D::SE, D::SW, D::NW},         // down the west aisle
                  }},
        ThiefShop{"MoveCountLevel21",
                  {D::SE, D::NE, D::SE, D::SW, D::NW, D::SW, D::NW, D::NE},
                  {
                      // by the west wall
                      {D::SW, D::NE, D::SE, D::NE, D::NW, D::SW, D::SE, D::SW, D::NW, D::SW},
                      // in the middle of the front
                      {D::SW, D::SE, D::SW, D::NE, D::SE, D::SW, D::SE, D::NE, D::NW, D::NE, D::NW,
                       D::SW},
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.scene); });
