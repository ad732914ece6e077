#include <gtest/gtest.h>

#include <string>

#include "actors/Spillages/Spillage.h"
#include "actors/Spillages/SpillagesManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/Character.h"
#include "progress/SavedData/PrizesModelController.h"
#include "tests/support/TestLevel.h"

using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::SavedData::PrizeId;
using Assets::Scripts::SavedData::PrizesModelController;
using Assets::Scripts::SavedData::PrizeTypeEnum;
using Assets::Scripts::Spillages::Spillage;
using Assets::Scripts::Spillages::SpillagesManager;
using levelsupport::Cell;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

namespace {

// A 5x5 level, the shopper in the middle; puddles on two cells of the row NE
// of it and one elsewhere. The clock leaves minutes for every case.
LevelMapMaker Puddles(const std::string& levelId = "TimerLevel1") {
    LevelMapMaker map(levelId);
    map.WalkableRectangle(5, 5)
        .Shopper({1, 2})
        .Item({0, 4})
        .Till({4, 4}, true)
        .Spillage({2, 2})
        .Spillage({3, 2})
        .Spillage({0, 0})
        .ThreeStarTime(5, 0, 60)
        .MoveCounts(100, 100, 100);
    return map;
}

// Frames from a swipe until the shopper stands again.
int WalkFrames(TestLevel& world, InputDirection direction) {
    world.Swipe(direction);
    int frames = 0;
    world.Frames(1);
    while (world.Shopper().IsMoving() && frames < 2000) {
        world.Frames(1);
        ++frames;
    }
    return frames;
}

}  // namespace

// Each theme's puddle replaces the placeholders, where they stood.
TEST(Spillages, EveryPlaceholderBecomesAPuddleOfTheSelectedTheme) {
    const struct {
        PrizeId theme;
        const char* sprite;
    } cases[] = {{PrizeId::VuzizSupermarket, "Spillage_VuzizSupermarket"},
                 {PrizeId::ZerovuSupermarket, "Spillage_ZerovuSupermarket"},
                 {PrizeId::VazadoSupermarket, "Spillage_VazadoSupermarket"}};
    for (const auto& c : cases) {
        TestLevel world(Puddles());
        PrizesModelController(world.Runtime().SavedData())
            .SetSelectedPrize(PrizeTypeEnum::Supermarket, c.theme);
        world.Start();
        const std::vector<Spillage*> puddles = world.All<Spillage>();
        ASSERT_EQ(puddles.size(), 3u) << c.sprite;
        const Cell cells[] = {{2, 2}, {3, 2}, {0, 0}};
        for (size_t i = 0; i < puddles.size(); ++i) {
            engine::GameObject& object = puddles[i]->GetGameObject();
            EXPECT_EQ(object.GetTransform().Position(), StandingPoint(cells[i])) << c.sprite;
            EXPECT_TRUE(object.CompareTag("S"));
            EXPECT_EQ(object.GetComponent<engine::SpriteRenderer>()->GetSprite()->name, c.sprite);
            EXPECT_TRUE(puddles[i]->audioSource);
        }
        const engine::GameObject& manager = world.Get<SpillagesManager>().GetGameObject();
        EXPECT_EQ(manager.Children().size(), 3u) << "no placeholder is left";
    }
}

// Onto a puddle the step crawls and splashes; off it the shopper is quick again.
TEST(Spillages, TheStepOntoAPuddleCrawlsAndSplashesEveryTime) {
    TestLevel world(Puddles());
    world.Start();
    world.SkipIntro();
    // (1,2) -> (2,2) -> (3,2) crawl onto two puddles, then (4,2) at full speed.
    const int there = WalkFrames(world, InputDirection::NE);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({4, 2}));
    // Two crawled steps of about 2.24 s each; a quick step takes five frames.
    EXPECT_GT(there, 2 * 130);
    EXPECT_LT(there, 2 * 130 + 30);
    EXPECT_EQ(world.PlayCount("Splash.wav"), 2);

    // Back SW: the same two puddles, heard again.
    WalkFrames(world, InputDirection::SW);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({0, 2}));
    EXPECT_EQ(world.PlayCount("Splash.wav"), 4);

    // A row without puddles is walked at full speed and in silence.
    EXPECT_LT(WalkFrames(world, InputDirection::NW), 20);
    EXPECT_EQ(world.PlayCount("Splash.wav"), 4);
}

// Only the shopper's collider splashes; another person's does not.
TEST(Spillages, SomeoneElseOnThePuddleMakesNoSound) {
    TestLevel world(Puddles());
    world.Start();
    world.SkipIntro();
    world.AddTaggedCollider("N", {2, 2});
    world.Frames(5);
    EXPECT_EQ(world.PlayCount("Splash.wav"), 0);
}

// A move-count level has no puddles: nothing slows the walk, nothing splashes.
TEST(Spillages, AMoveCountLevelDestroysThemAll) {
    TestLevel world(Puddles("MoveCountLevel1"));
    world.Start();
    world.SkipIntro();
    EXPECT_TRUE(world.All<SpillagesManager>().empty());
    EXPECT_TRUE(world.All<Spillage>().empty());
    EXPECT_LT(WalkFrames(world, InputDirection::NE), 20);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({4, 2}));
    EXPECT_EQ(world.PlayCount("Splash.wav"), 0);
}

// A puddle for the preview is scenery: no collider to find, no sound to play.
TEST(Spillages, InPreviewModeAPuddleHasNoColliderAndNoSound) {
    TestLevel world(Puddles());
    world.Start();
    Spillage& puddle = *world.All<Spillage>().front();
    puddle.Initialize(true);
    world.Frames(1);
    EXPECT_FALSE(puddle.audioSource);
    EXPECT_EQ(puddle.GetGameObject().GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(puddle.GetGameObject().GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(puddle.GetGameObject().GetComponent<engine::SpriteRenderer>(), nullptr);
}

// The reader names the file and the object of a puddle off the path.
TEST(Spillages, APuddleOffThePathIsRefused) {
    LevelMapMaker map = Puddles();
    map.Spillage({7, 7});
    const std::string refusal = map.Refusal();
    EXPECT_NE(refusal.find("TimerLevel1.tmj"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("\"Spillage\" in \"Spillages\" lies off the walkable path"),
              std::string::npos)
        << refusal;
    // Where, as the map editor counts tiles (column, row).
    EXPECT_NE(refusal.find("lies off the walkable path at (8, 8)"), std::string::npos) << refusal;
    EXPECT_EQ(Puddles().Refusal(), "");
}
