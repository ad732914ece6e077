#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "level/Items/Item.h"
#include "level/Items/ItemImageHolder.h"
#include "level/Items/ItemManager.h"
#include "level/RandomPicker/ThiefRandomPicker.h"
#include "level/Thieves/FlyByThief.h"
#include "level/Thieves/Thief.h"
#include "level/Thieves/ThiefConstants.h"
#include "level/Thieves/ThiefManager.h"
#include "tests/support/TestLevel.h"

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::Items::Item;
using Assets::Scripts::Items::ItemImageHolder;
using Assets::Scripts::Items::ItemManager;
using Assets::Scripts::RandomPickers::ThiefRandomPicker;
using Assets::Scripts::Thieves::FlyByThief;
using Assets::Scripts::Thieves::Thief;
using Assets::Scripts::Thieves::ThiefConstants;
using Assets::Scripts::Thieves::ThiefManager;
using levelsupport::Cell;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

namespace {

// A row of items NE of the shopper, one swipe collects them all; the till
// stands aside. The stolen item may land on the two cells the walk has passed,
// so the walk back SW collects it again.
LevelMapMaker Row(const std::string& stealType, int items = 5) {
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(8, 3).Shopper({0, 1}, InputDirection::NE).Till({0, 0}, true);
    for (int i = 0; i < items; ++i) {
        map.Item({i + 2, 1});
    }
    map.Thief(stealType, {{1, 1}, {0, 1}}).ThreeStarTime(5, 0, 60).MoveCounts(100, 100, 100);
    return map;
}

// Enough frames for a whole show, at 60 a second.
constexpr int kShowFrames = 1200;

bool Visible(const engine::GameObject& object) {
    for (const auto* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (renderer->Enabled()) {
            return true;
        }
    }
    return false;
}

int Collected(TestLevel& world) {
    return world.Get<ItemManager>().TotalItemsCollected();
}

// Whether the shopping list shows the item's tick.
bool Ticked(TestLevel& world, const Item& item) {
    for (const ItemImageHolder* slot : world.All<ItemImageHolder>()) {
        if (slot->ItemInstanceId() == item.GetGameObject().InstanceId()) {
            return slot->IsItemCollected();
        }
    }
    ADD_FAILURE() << "no slot shows the item";
    return false;
}

bool InTheShow(TestLevel& world) {
    return world.State() == GameStateEnum::RandomPicker;
}

// Plays the level, one frame at a time, until `done`; false after `maxFrames`.
bool Until(TestLevel& world, const std::function<bool()>& done, int maxFrames = 1200) {
    return world.RunUntil(done, maxFrames);
}

// A random-type level started with the first seed whose draw passes `wanted`.
std::unique_ptr<TestLevel> LevelDrawing(const std::function<bool(int)>& wanted) {
    for (uint32_t seed = 1; seed < 200; ++seed) {
        auto world = std::make_unique<TestLevel>(Row("StealRandomCollectedItem"));
        world->Context().random.Seed(seed);
        world->Start();
        if (wanted(world->Get<ThiefManager>().TotalItemsToBeCollectedBeforeStealing())) {
            return world;
        }
    }
    return nullptr;
}

}  // namespace

// On the second item: a fly-by with the gull's cry first, then the theft of
// the first item, which lands unticked on a drawn candidate; nothing more
// comes from the thief, not even when the stolen item is collected again.
TEST(Thieves, TheSecondItemIsStolenAfterOneFlyBy) {
    TestLevel world(Row("Steal2ndCollectedItem"));
    world.Start();
    world.SkipIntro();
    ThiefManager& manager = world.Get<ThiefManager>();
    ThiefRandomPicker& picker = world.Get<ThiefRandomPicker>();
    world.Swipe(InputDirection::NE);

    ASSERT_TRUE(Until(world, [&] { return Collected(world) >= 1; }));
    EXPECT_EQ(world.PlayCount("Seagull.wav"), 1);
    EXPECT_FALSE(manager.ItemStolen());
    const auto flying = world.All<FlyByThief>();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(flying.front()->IsFlying());
    EXPECT_TRUE(Visible(flying.front()->GetGameObject()));

    ASSERT_TRUE(Until(world, [&] { return manager.ItemStolen(); }));
    EXPECT_EQ(Collected(world), 2) << "the theft starts on the second item";
    // The gull still in the air went home, out of sight, rather than hang
    // frozen over the show.
    EXPECT_FALSE(flying.front()->IsFlying());
    EXPECT_FALSE(Visible(flying.front()->GetGameObject()));
    EXPECT_EQ(manager.FlyByPool()->AvailableCount(), 1u);
    EXPECT_TRUE(InTheShow(world));
    EXPECT_EQ(world.TimeScale(), 0.0f);
    ASSERT_TRUE(Until(
        world, [&] { return !InTheShow(world); }, kShowFrames));
    EXPECT_EQ(world.State(), GameStateEnum::Playing);

    Item& first = *world.Get<ItemManager>().ItemsSpawned().front();
    ASSERT_EQ(picker.StolenItem(), &first) << "the first item of the list is taken";
    EXPECT_FALSE(Ticked(world, first));
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());
    ASSERT_NE(picker.Winner(), nullptr);
    EXPECT_EQ(first.GetTransform().Position(), picker.Winner()->GetTransform().Position());
    EXPECT_EQ(world.PlayCount("Thief.wav"), 1);
    EXPECT_EQ(world.PlayCount("/ItemSpawn.wav"), 1);

    // The walk goes on over items 3 to 5, then back over the stolen one.
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(Collected(world), 4);
    ASSERT_TRUE(world.Move(InputDirection::SW));
    EXPECT_EQ(Collected(world), 5);
    EXPECT_TRUE(Ticked(world, first));
    EXPECT_EQ(world.PlayCount("Seagull.wav"), 1) << "no fly-by after the theft";
    EXPECT_EQ(world.PlayCount("Thief.wav"), 1);
    EXPECT_EQ(manager.FlyByPool()->CreatedCount(), 1);
    EXPECT_EQ(world.State(), GameStateEnum::Playing);
}

// A draw of 1 steals the very first item: the gull never flies past.
TEST(Thieves, ADrawOfOneStealsTheFirstItemWithoutAFlyBy) {
    const auto world = LevelDrawing([](int draw) { return draw == 1; });
    ASSERT_TRUE(world) << "no seed drew 1 out of 5";
    world->SkipIntro();
    world->Swipe(InputDirection::NE);
    ThiefManager& manager = world->Get<ThiefManager>();
    ASSERT_TRUE(Until(*world, [&] { return Collected(*world) >= 1; }));
    EXPECT_TRUE(manager.ItemStolen());
    EXPECT_TRUE(InTheShow(*world));
    ASSERT_TRUE(Until(
        *world, [&] { return !InTheShow(*world); }, kShowFrames));
    ASSERT_TRUE(world->RunUntilStill());
    EXPECT_EQ(Collected(*world), 4) << "one of five taken back";
    EXPECT_EQ(world->PlayCount("Seagull.wav"), 0);
    EXPECT_TRUE(world->All<FlyByThief>().front()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(world->All<FlyByThief>().front()->IsFlying());
}

// Every draw lies between 1 and the number of items, and each is possible.
TEST(Thieves, TheRandomDrawCoversOneToTheNumberOfItems) {
    std::vector<bool> seen(6, false);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        TestLevel world(Row("StealRandomCollectedItem"));
        world.Context().random.Seed(seed);
        world.Start();
        const int draw = world.Get<ThiefManager>().TotalItemsToBeCollectedBeforeStealing();
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 5);
        seen[static_cast<size_t>(draw)] = true;
    }
    EXPECT_EQ(std::vector<bool>(seen.begin() + 1, seen.end()), std::vector<bool>(5, true));
}

// Two items in quick succession before the trigger: two gulls in the air at
// once, the second one made because the first is still flying.
TEST(Thieves, QuickCollectionsSendTwoFlyBysAtOnce) {
    const auto world = LevelDrawing([](int draw) { return draw >= 3; });
    ASSERT_TRUE(world);
    world->SkipIntro();
    world->Swipe(InputDirection::NE);
    ThiefManager& manager = world->Get<ThiefManager>();
    ASSERT_TRUE(Until(*world, [&] { return Collected(*world) >= 2; }));
    EXPECT_EQ(world->PlayCount("Seagull.wav"), 2);
    EXPECT_EQ(manager.FlyByPool()->CreatedCount(), 2);
    int inFlight = 0;
    for (const FlyByThief* flyBy : world->All<FlyByThief>()) {
        inFlight += flyBy->IsFlying() ? 1 : 0;
    }
    EXPECT_EQ(inFlight, 2);
}

// With a single item the second is never collected: every collection is a fly-by.
TEST(Thieves, ALevelOfOneItemIsNeverRobbed) {
    TestLevel world(Row("Steal2ndCollectedItem", 1));
    world.Start();
    world.SkipIntro();
    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(Until(world, [&] { return Collected(world) == 1; }));
    EXPECT_EQ(world.PlayCount("Seagull.wav"), 1);
    EXPECT_FALSE(world.Get<ThiefManager>().ItemStolen());
}

// The thief takes the spot next to the shopper and the state of its side.
TEST(Thieves, AThiefStandsNextToTheShopperInTheStateOfItsSide) {
    const struct {
        InputDirection facing;
        engine::Vector3 at;
        const char* state;
    } cases[] = {
        {InputDirection::NW, {2.75f, 2.625f, 0.0f}, ThiefConstants::StealFromWestAnimation},
        {InputDirection::SW, {2.75f, 2.625f, 0.0f}, ThiefConstants::StealFromWestAnimation},
        {InputDirection::SE, {3.0f, 2.625f, 0.0f}, ThiefConstants::StealFromEastAnimationt},
        {InputDirection::NE, {3.0f, 2.625f, 0.0f}, ThiefConstants::StealFromEastAnimationt},
    };
    TestLevel world(Row("Steal2ndCollectedItem"));
    world.Start();
    Thief& thief = world.Get<Thief>();
    for (const auto& c : cases) {
        thief.Idle();
        thief.MoveNextToCharacter([&] { thief.StealFromTheEast(); },
                                  [&] { thief.StealFromTheWest(); }, {3.0f, 2.0f, 0.0f}, c.facing);
        EXPECT_EQ(thief.GetTransform().Position(), c.at) << ToString(c.facing);
        EXPECT_EQ(thief.animator->CurrentStateName(), c.state) << ToString(c.facing);
    }
}

// The theft plays while the level is frozen: the thief's wings beat on real time.
TEST(Thieves, TheStealingThiefAnimatesOnRealTime) {
    TestLevel world(Row("Steal2ndCollectedItem"));
    world.Start();
    Thief& thief = world.Get<Thief>();
    EXPECT_FALSE(Visible(thief.GetGameObject())) << "out of sight before the theft";
    EXPECT_EQ(thief.animator->UpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    ItemManager& items = world.Get<ItemManager>();
    Assets::Scripts::Items::Item& item = *items.ItemsSpawned().front();
    thief.StealItemFromCharacter(item);
    EXPECT_EQ(world.PlayCount("Thief.wav"), 1);
    EXPECT_EQ(thief.stolenItemSpriteRenderer->GetSprite(), item.GetSprite());
    EXPECT_TRUE(Visible(thief.GetGameObject()));
    world.Context().time.SetTimeScale(0.0f);
    world.Frames(30);
    EXPECT_GT(thief.animator->NormalizedTime(), 0.2f);
    // Away with the loot once the state is over.
    world.Frames(150);
    EXPECT_FALSE(Visible(thief.GetGameObject()));
}

// What a designer gets wrong in the thief layer is refused, naming the file and the object.
TEST(Thieves, TheMapReaderRefusesABadThiefLayer) {
    const struct {
        const char* what;
        LevelMapMaker map;
        const char* fault;
    } cases[] = {
        {"unknown type",
         LevelMapMaker()
             .WalkableRectangle(4, 4)
             .Shopper({1, 1})
             .Item({2, 1})
             .Till({3, 3}, true)
             .Thief("StealEverything", {{2, 2}}),
         "\"Thief\" in \"Thief\" has the unknown \"stealType\" \"StealEverything\""},
        {"candidate off the path",
         LevelMapMaker()
             .WalkableRectangle(4, 4)
             .Shopper({1, 1})
             .Item({2, 1})
             .Till({3, 3}, true)
             .Thief("Steal2ndCollectedItem", {{2, 2}, {9, 9}}),
         "\"Candidate\" in \"Thief\" lies off the walkable path"},
        {"no candidates",
         LevelMapMaker()
             .WalkableRectangle(4, 4)
             .Shopper({1, 1})
             .Item({2, 1})
             .Till({3, 3}, true)
             .Thief("Steal2ndCollectedItem", {}),
         "the \"Thief\" layer has no Candidate"},
    };
    for (const auto& c : cases) {
        const std::string refusal = c.map.Refusal();
        EXPECT_NE(refusal.find("TimerLevel1"), std::string::npos) << c.what << ": " << refusal;
        EXPECT_NE(refusal.find(c.fault), std::string::npos) << c.what << ": " << refusal;
    }
    EXPECT_EQ(Row("StealRandomCollectedItem").Refusal(), "");
}

// A skip at any step leaves the level as the whole show does: the first item
// taken and unticked, lying at the drawn place, landed once with one sound.
TEST(ThiefPicker, ASkipAtAnyStepEndsWithTheItemTakenAndLandedOnce) {
    const struct {
        const char* when;
        bool (*reached)(TestLevel&);
    } cases[] = {
        {"right after the start", [](TestLevel&) { return true; }},
        {"while the thief shows its loot",
         [](TestLevel& world) { return world.Object("Thief Caption").ActiveSelf(); }},
        {"among the candidates",
         [](TestLevel& world) {
             const Item* item = world.Get<ThiefRandomPicker>().StolenItem();
             return item != nullptr && item->GetGameObject().ActiveSelf();
         }},
        {"after the reveal",
         [](TestLevel& world) { return world.Get<ThiefRandomPicker>().IsWinnerRevealed(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        TestLevel world(Row("Steal2ndCollectedItem"));
        world.Start();
        world.SkipIntro();
        world.Swipe(InputDirection::NE);
        ThiefRandomPicker& picker = world.Get<ThiefRandomPicker>();
        ASSERT_TRUE(Until(world, [&] { return InTheShow(world); }));
        ASSERT_TRUE(Until(
            world, [&] { return c.reached(world); }, kShowFrames));
        ASSERT_TRUE(picker.IsPlaying());
        picker.skipButton->Press();

        EXPECT_FALSE(picker.IsPlaying());
        EXPECT_EQ(world.State(), GameStateEnum::Playing);
        Item& first = *world.Get<ItemManager>().ItemsSpawned().front();
        ASSERT_EQ(picker.StolenItem(), &first);
        EXPECT_FALSE(Ticked(world, first));
        EXPECT_EQ(Collected(world), 1);
        EXPECT_FALSE(world.Object("Thief Caption").ActiveSelf());
        world.Frames(kShowFrames);
        EXPECT_TRUE(first.GetGameObject().ActiveSelf());
        ASSERT_NE(picker.Winner(), nullptr);
        EXPECT_EQ(first.GetTransform().Position(), picker.Winner()->GetTransform().Position());
        EXPECT_EQ(world.PlayCount("/ItemSpawn.wav"), 1);
        EXPECT_EQ(world.PlayCount("Thief.wav"), 1);
        EXPECT_EQ(picker.skipButton->OnClick().ListenerCount(), 0u);
    }
}

// One landing place: it is revealed before the split views would end, and a
// skip then must not hide the item that already lies there.
TEST(ThiefPicker, ASkipAfterASingleCandidateIsRevealedKeepsTheItem) {
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(8, 3).Shopper({0, 1}, InputDirection::NE).Till({0, 0}, true);
    map.Item({2, 1}).Item({3, 1}).Thief("Steal2ndCollectedItem", {{1, 1}});
    TestLevel world(map);
    world.Start();
    world.SkipIntro();
    world.Swipe(InputDirection::NE);
    ThiefRandomPicker& picker = world.Get<ThiefRandomPicker>();
    ASSERT_TRUE(Until(
        world, [&] { return picker.IsWinnerRevealed(); }, kShowFrames));
    picker.skipButton->Press();
    const Item& first = *world.Get<ItemManager>().ItemsSpawned().front();
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(first.GetTransform().Position(), StandingPoint({1, 1}));
}

// The stolen item is shown animated at each landing place while the level is
// frozen: item animators survive in a level with a thief and run on real time.
TEST(ThiefPicker, ItemsAnimateOnRealTimeDuringTheShow) {
    TestLevel world(Row("Steal2ndCollectedItem"));
    world.Start();
    for (const Item* item : world.Get<ItemManager>().ItemsSpawned()) {
        ASSERT_NE(item->GetAnimator(), nullptr);
        EXPECT_EQ(item->GetAnimator()->UpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    }
    world.SkipIntro();
    world.Swipe(InputDirection::NE);
    ThiefRandomPicker& picker = world.Get<ThiefRandomPicker>();
    ASSERT_TRUE(Until(
        world,
        [&] { return picker.StolenItem() && picker.StolenItem()->GetGameObject().ActiveSelf(); },
        kShowFrames));
    engine::Animator& animator = *picker.StolenItem()->GetAnimator();
    EXPECT_EQ(animator.CurrentStateName(), Item::animateAnimation);
    const float before = animator.NormalizedTime();
    world.Frames(20);
    EXPECT_EQ(world.TimeScale(), 0.0f);
    EXPECT_GT(animator.NormalizedTime(), before);

    TestLevel plain(
        LevelMapMaker().WalkableRectangle(3, 3).Shopper({0, 0}).Item({1, 1}).Till({2, 2}, true));
    plain.Start();
    EXPECT_EQ(plain.Get<ItemManager>().ItemsSpawned().front()->GetAnimator(), nullptr)
        << "a level without a thief has no use for item animators";
}

// A landing place under the shopper: the item on view there during the show
// is not collected in passing, so the count and the list agree afterwards
// and the level is won only with every item in the trolley.
TEST(ThiefPicker, AnItemOnViewUnderTheShopperIsNotCollectedTwice) {
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(8, 3).Shopper({0, 1}, InputDirection::NE).Till({0, 0}, true);
    map.Item({2, 1}).Item({3, 1}).Item({6, 1});
    // The theft comes on (3,1), where the shopper then stands; (0,1) lies behind.
    map.Thief("Steal2ndCollectedItem", {{3, 1}, {0, 1}});
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        TestLevel world(map);
        world.Context().random.Seed(seed);
        world.Start();
        world.SkipIntro();
        world.Swipe(InputDirection::NE);
        ASSERT_TRUE(Until(world, [&] { return InTheShow(world); }));
        ASSERT_TRUE(Until(
            world, [&] { return !InTheShow(world); }, kShowFrames));
        ASSERT_TRUE(world.RunUntilStill());
        ItemManager& items = world.Get<ItemManager>();
        int ticked = 0;
        int lying = 0;
        for (const Item* item : items.ItemsSpawned()) {
            ticked += Ticked(world, *item) ? 1 : 0;
            lying += item->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(items.TotalItemsCollected(), ticked);
        EXPECT_EQ(ticked + lying, 3) << "every item is either in the trolley or on the floor";
    }
}
