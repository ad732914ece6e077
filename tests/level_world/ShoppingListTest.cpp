#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/Items/Item.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "tests/level_world/LevelWorld.h"

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::Items::ItemImageHolder;
using levelworld::Cell;
using levelworld::LevelWorld;
using levelworld::LevelWorldOptions;

namespace {

// Shopper at (0,0) of a 5x5 level; walking NE passes (1,0) .. (4,0).
LevelWorldOptions Level(std::vector<Cell> items, std::vector<Cell> tills) {
    LevelWorldOptions options;
    options.items = std::move(items);
    options.tills = std::move(tills);
    return options;
}

std::vector<bool> Ticks(const LevelWorld& world) {
    std::vector<bool> ticks;
    for (const ItemImageHolder* slot : world.itemsManagerUI->ItemImageHolders()) {
        ticks.push_back(slot->IsItemCollected());
    }
    return ticks;
}

float SlotX(const ItemImageHolder* slot) {
    return slot->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
}

// Which slots of the list moved sideways at some frame while `frames` run.
std::vector<bool> SlotsThatShake(LevelWorld& world, int frames) {
    std::vector<float> rest;
    for (const ItemImageHolder* slot : world.slots) {
        rest.push_back(SlotX(slot));
    }
    std::vector<bool> moved(world.slots.size(), false);
    for (int frame = 0; frame < frames; ++frame) {
        world.Frames(1);
        for (size_t i = 0; i < world.slots.size(); ++i) {
            moved[i] = moved[i] || SlotX(world.slots[i]) != rest[i];
        }
    }
    return moved;
}

}  // namespace

TEST(ShoppingList, ShowsOneSlotPerItemAndEmptiesTheRest) {
    LevelWorld world(Level({{1, 0}, {2, 0}, {0, 3}}, {{4, 4}}));
    world.Build();
    world.Start();
    EXPECT_EQ(world.itemManager->TotalItems(), 3);
    ASSERT_EQ(world.itemsManagerUI->ItemImageHolders().size(), 3u);
    const auto items = world.itemManager->ItemsSpawned();
    ASSERT_EQ(items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(world.slots[i]->IsInUse());
        ASSERT_NE(world.slots[i]->ItemIcon(), nullptr);
        EXPECT_EQ(world.slots[i]->ItemIcon()->GetSprite(), items[i]->GetSprite());
        EXPECT_FALSE(world.slots[i]->IsItemCollected());
        EXPECT_EQ(items[i]->GetTransform().Position(),
                  levelworld::StandingPoint(world.options.items[i]));
        EXPECT_EQ(items[i]->GetAnimator(), nullptr) << "no thief picker: animators dropped";
    }
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_FALSE(world.slots[i]->IsInUse());
        EXPECT_EQ(world.slots[i]->ItemIcon(), nullptr) << "slot " << i + 1 << " emptied";
    }
    EXPECT_EQ(
        world.scene->FindComponents<Assets::Scripts::Items::SpawnItemPlaceholder>(true).size(), 0u)
        << "placeholders replaced";
}

TEST(ShoppingList, WalkingOverItemsCollectsAndTicksEachOwnSlot) {
    // Items 0 and 3 are both of kind A: each has its own slot.
    LevelWorld world(Level({{2, 0}, {0, 2}, {0, 4}, {4, 0}}, {{4, 4}}));
    world.Build();
    world.Start();
    std::vector<std::string> events;
    auto collected =
        world.itemManager->OnItemCollectedEvent.Subscribe([&] { events.push_back("collected"); });
    auto all =
        world.itemManager->AllItemsCollectedEvent.Subscribe([&] { events.push_back("all"); });

    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(Ticks(world), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(world.itemManager->TotalItemsCollected(), 2);
    EXPECT_EQ(world.PlayCount("TillBelp.wav"), 2);
    EXPECT_FALSE(world.itemManager->ItemsSpawned()[0]->GetGameObject().ActiveSelf())
        << "a collected item disappears";

    world.Swipe(InputDirection::SW);
    ASSERT_TRUE(world.RunUntilStill());
    world.Swipe(InputDirection::NW);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(Ticks(world), (std::vector<bool>(4, true)));
    EXPECT_TRUE(world.itemManager->IsAllItemsCollected());
    EXPECT_EQ(events, (std::vector<std::string>{"collected", "collected", "collected", "collected",
                                                "all"}));
}

TEST(ShoppingList, AStolenItemIsUntickedAndCompletingAgainIsAnnouncedAgain) {
    LevelWorld world(Level({{1, 0}}, {{4, 4}}));
    world.Build();
    world.Start();
    int allCollected = 0;
    auto all = world.itemManager->AllItemsCollectedEvent.Subscribe([&] { ++allCollected; });
    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    ASSERT_EQ(allCollected, 1);

    auto* item = world.itemManager->GetARandomCollectedItem();
    ASSERT_NE(item, nullptr);
    world.itemManager->OnItemStolen(*item);
    EXPECT_EQ(world.itemManager->TotalItemsCollected(), 0);
    EXPECT_EQ(Ticks(world), (std::vector<bool>{false}));
    world.itemManager->RespawnItem(*item, levelworld::StandingPoint({3, 0}));
    EXPECT_EQ(world.itemManager->GetARandomCollectedItem(), nullptr);

    world.Swipe(InputDirection::SW);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(allCollected, 2);
    EXPECT_EQ(Ticks(world), (std::vector<bool>{true}));
}

TEST(ShoppingList, MoreThanFiveItemsLogsTheLineAndStillCollects) {
    engine::LogCapture log;
    LevelWorld world(Level({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {0, 2}}, {{4, 4}}));
    world.Build();
    world.Start();
    EXPECT_TRUE(log.Contains("ItemsManagerUI : More than 5 spawned items is not supported."));
    EXPECT_EQ(world.itemManager->TotalItems(), 6);
    EXPECT_TRUE(world.itemsManagerUI->ItemImageHolders().empty()) << "the list is not set up";

    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.itemManager->TotalItemsCollected(), 4);
    EXPECT_EQ(world.PlayCount("TillBelp.wav"), 4);
}

TEST(Checkout, ArrivingWithItemsMissingShakesExactlyTheMissingSlots) {
    // Items at (1,0), (0,2), (3,0); the open till at the end of the NE walk.
    LevelWorld world(Level({{1, 0}, {0, 2}, {3, 0}}, {{4, 0}}));
    world.Build();
    world.Start();
    int warnings = 0;
    auto warned = world.tillsManager->PlayerAtTillWithoutAllItemsCollectedEvent.Subscribe(
        [&] { ++warnings; });
    ASSERT_TRUE(world.tills[0]->IsOpen());

    world.Swipe(InputDirection::NE);
    world.Frames(4);
    const std::vector<bool> shaken = SlotsThatShake(world, 60);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Ticks(world), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(shaken, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(world.PlayCount("NotAllItemsCollected.wav"), 1);
    EXPECT_EQ(world.winState->entries, 0) << "no win with an item missing";
    EXPECT_EQ(SlotX(world.slots[1]), 100.0f) << "the shake ends where it started";
}

TEST(Checkout, ArrivingAtTheOpenTillWithEveryItemWins) {
    LevelWorld world(Level({{2, 0}}, {{4, 0}}));
    world.Build();
    world.Start();
    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.winState->entries, 1);
    EXPECT_EQ(world.gameStateMachine->GetGameState(), GameStateEnum::Win);
    EXPECT_EQ(world.PlayCount("NotAllItemsCollected.wav"), 0);
}

TEST(Checkout, AClosedTillOnlyComplains) {
    // The first till is elsewhere; the shopper walks into the second, closed one.
    LevelWorld world(Level({{2, 0}}, {{0, 4}, {4, 0}}));
    world.Build();
    world.Start();
    ASSERT_FALSE(world.tills[1]->IsOpen());
    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.PlayCount("TillUnavailable.wav"), 1);
    EXPECT_EQ(world.winState->entries, 0);
    EXPECT_EQ(world.PlayCount("NotAllItemsCollected.wav"), 0);
}

TEST(Trolley, WithoutCrashClipsStaysSilent) {
    LevelWorldOptions options = Level({}, {{4, 4}});
    options.crashClips = 0;
    LevelWorld world(options);
    world.Build();
    world.Start();
    world.Swipe(InputDirection::NE);
    ASSERT_TRUE(world.RunUntilStill());
    EXPECT_EQ(world.Shopper().GetTransform().Position(), levelworld::StandingPoint({4, 0}));
    EXPECT_EQ(world.CrashCount(), 0);
}

TEST(Trolley, CrashesPickAmongItsClips) {
    LevelWorld world(Level({}, {{4, 4}}));
    world.Build();
    world.Start();
    for (int walk = 0; walk < 20; ++walk) {
        world.Swipe(walk % 2 == 0 ? InputDirection::NE : InputDirection::SW);
        ASSERT_TRUE(world.RunUntilStill());
    }
    EXPECT_EQ(world.CrashCount(), 20);
    for (const char* clip : {"Crash1.wav", "Crash2.wav", "Crash3.wav"}) {
        EXPECT_GT(world.PlayCount(clip), 0) << clip << " never picked in 20 crashes";
    }
}
