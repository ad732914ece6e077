/*
 * Builds small 5x5 levels, drives the shopper through them with swipes, and checks what the
 * shopping list, the tills and the trolley make of each walk. A case describes its map with Level
 * and wraps it in a StartedLevel, whose constructor starts the level and skips the intro. All but
 * the first case then swipe and run frames until the shopper is still, a state is reached or a
 * fixed number of frames has passed. Results are read from the item manager, the list's slots, the
 * game state and the counts of sounds played. No state passes from one case to the next, since
 * each builds its own world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/Character/Character.h"
#include "level/Checkouts/Till.h"
#include "level/Checkouts/TillsManager.h"
#include "level/Items/Item.h"
#include "level/Items/ItemImageHolder.h"
#include "level/Items/ItemManager.h"
#include "level/Items/ItemsManagerUI.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "tests/support/TestLevel.h"

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::Items::ItemId;
using Assets::Scripts::Items::ItemImageHolder;
using Assets::Scripts::Items::ItemManager;
using Assets::Scripts::Items::ItemsManagerUI;
using levelsupport::Cell;
using levelsupport::LevelMapMaker;
using levelsupport::RunOptions;
using levelsupport::TestLevel;

namespace {

// An item off every walk of these cases, for lists that must not be empty.
constexpr Cell kOutOfTheWay{4, 3};

// Shopper at (0,0) of a 5x5 level; walking NE passes (1,0) .. (4,0). The
// items take the kinds A, B, C in turn; the first till opens at the start.
// The clock leaves minutes for every case.
LevelMapMaker Level(const std::vector<Cell>& items, const std::vector<Cell>& tills) {
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(5, 5).Shopper({0, 0}).ThreeStarTime(10, 0, 60);
    for (size_t i = 0; i < items.size(); ++i) {
        // Four items get the kinds 0, 1, 2, 0. From the fourth item on a kind repeats, so a case
        // can tell ticking by item from ticking by kind.
        map.Item(items[i], static_cast<ItemId>(i % 3));
    }
    for (size_t i = 0; i < tills.size(); ++i) {
        // Only index 0 is passed as open, so the order of the cells matters: a case that needs a
        // closed till lists another one before it.
        map.Till(tills[i], i == 0);
    }
    return map;
}

// A started level past its intro, ready for the first swipe.
struct StartedLevel {
    explicit StartedLevel(const LevelMapMaker& map, RunOptions options = {})
        : world(map, std::move(options)) {
        world.Start();
        world.SkipIntro();
    }
    ItemManager& Items() const { return world.Get<ItemManager>(); }
    ItemsManagerUI& List() const { return world.Get<ItemsManagerUI>(); }
    // Returns the holders found in the world, whether used or not. With three items that is 5
    // slots, while List().ItemImageHolders() has just the 3 that were given an item.
    std::vector<ItemImageHolder*> Slots() const { return world.All<ItemImageHolder>(); }
    std::vector<Assets::Scripts::Checkouts::Till*> Tills() const {
        return world.All<Assets::Scripts::Checkouts::Till>();
    }

    TestLevel world;
};

// Reads the list's own holders and not Slots(), so the result has one flag per item set up.
// Comparing it with a vector therefore checks the number of slots in use as well as the ticks.
std::vector<bool> Ticks(const StartedLevel& level) {
    std::vector<bool> ticks;
    for (const ItemImageHolder* slot : level.List().ItemImageHolders()) {
        ticks.push_back(slot->IsItemCollected());
    }
    return ticks;
}

float SlotX(const ItemImageHolder* slot) {
    return slot->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
}

// Which slots of the list moved sideways at some frame while `frames` run.
std::vector<bool> SlotsThatShake(StartedLevel& level, int frames) {
    const std::vector<ItemImageHolder*> slots = level.Slots();
    // The rest positions are those at the moment of the call, so call this before a shake begins.
    // A slot caught in mid-shake would have its displaced x taken as rest.
    std::vector<float> rest;
    for (const ItemImageHolder* slot : slots) {
        rest.push_back(SlotX(slot));
    }
    std::vector<bool> moved(slots.size(), false);
    for (int frame = 0; frame < frames; ++frame) {
        level.world.Frames(1);
        for (size_t i = 0; i < slots.size(); ++i) {
            // A flag stays set once raised, so a slot that is back at rest by the last frame still
            // counts. This is why the positions are compared after every single frame.
            moved[i] = moved[i] || SlotX(slots[i]) != rest[i];
        }
    }
    return moved;
}

}  // namespace

TEST(ShoppingList, ShowsOneSlotPerItemAndEmptiesTheRest) {
    const std::vector<Cell> cells{{1, 0}, {2, 0}, {0, 3}};
    StartedLevel level(Level(cells, {{4, 4}}));
    const std::vector<ItemImageHolder*> slots = level.Slots();
    // The loops below index up to slot 4, so a wrong count has to end the case here.
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(level.Items().TotalItems(), 3);
    ASSERT_EQ(level.List().ItemImageHolders().size(), 3u);
    const auto items = level.Items().ItemsSpawned();
    ASSERT_EQ(items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(slots[i]->IsInUse());
        ASSERT_NE(slots[i]->ItemIcon(), nullptr);
        // Comparing by the same index shows that slot i belongs to item i, and the position check
        // below shows that items keep the order of the map's cells.
        EXPECT_EQ(slots[i]->ItemIcon()->GetSprite(), items[i]->GetSprite());
        EXPECT_FALSE(slots[i]->IsItemCollected());
        EXPECT_EQ(items[i]->GetTransform().Position(), levelsupport::StandingPoint(cells[i]));
        EXPECT_EQ(items[i]->GetAnimator(), nullptr) << "no thief picker: animators dropped";
    }
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_FALSE(slots[i]->IsInUse());
        EXPECT_EQ(slots[i]->ItemIcon(), nullptr) << "slot " << i + 1 << " emptied";
    }
    EXPECT_EQ(level.world.All<Assets::Scripts::Items::SpawnItemPlaceholder>().size(), 0u)
        << "placeholders replaced";
}

TEST(ShoppingList, WalkingOverItemsCollectsAndTicksEachOwnSlot) {
    // Items 0 and 3 are both of kind A: each has its own slot.
    StartedLevel level(Level({{2, 0}, {0, 2}, {0, 4}, {4, 0}}, {{4, 4}}));
    std::vector<std::string> events;
    auto collected =
        level.Items().OnItemCollectedEvent.Subscribe([&] { events.push_back("collected"); });
    auto all = level.Items().AllItemsCollectedEvent.Subscribe([&] { events.push_back("all"); });

    // This walk passes (2,0) and (4,0), the cells of items 0 and 3, so the first and last ticks
    // appear and two sounds are played.
    level.world.TouchSwipe(InputDirection::NE);
    ASSERT_TRUE(level.world.RunUntilStill());
    EXPECT_EQ(Ticks(level), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(level.Items().TotalItemsCollected(), 2);
    EXPECT_EQ(level.world.PlayCount("TillBelp.wav"), 2);
    EXPECT_FALSE(level.Items().ItemsSpawned()[0]->GetGameObject().ActiveSelf())
        << "a collected item disappears";

    // Back to (0,0) first, where nothing is left to collect on row 0, then NW over (0,2) and (0,4)
    // for items 1 and 2.
    level.world.TouchSwipe(InputDirection::SW);
    ASSERT_TRUE(level.world.RunUntilStill());
    level.world.TouchSwipe(InputDirection::NW);
    ASSERT_TRUE(level.world.RunUntilStill());
    EXPECT_EQ(Ticks(level), (std::vector<bool>(4, true)));
    EXPECT_TRUE(level.Items().IsAllItemsCollected());
    // The order counts: "all" comes once, after the fourth "collected", and not after the first
    // walk with two of four.
    EXPECT_EQ(events, (std::vector<std::string>{"collected", "collected", "collected", "collected",
                                                "all"}));
}

TEST(ShoppingList, AStolenItemIsUntickedAndCompletingAgainIsAnnouncedAgain) {
    StartedLevel level(Level({{1, 0}}, {{4, 4}}));
    int allCollected = 0;
    auto all = level.Items().AllItemsCollectedEvent.Subscribe([&] { ++allCollected; });
    level.world.TouchSwipe(InputDirection::NE);
    ASSERT_TRUE(level.world.RunUntilStill());
    ASSERT_EQ(allCollected, 1);

    // With a single item in the level the random choice can only be that one, which keeps the case
    // repeatable.
    auto* item = level.Items().GetARandomCollectedItem();
    ASSERT_NE(item, nullptr);
    level.Items().OnItemStolen(*item);
    EXPECT_EQ(level.Items().TotalItemsCollected(), 0);
    EXPECT_EQ(Ticks(level), (std::vector<bool>{false}));
    // The shopper stands at (4,0) now, so an item put at (3,0) lies on the SW walk back. Once
    // respawned it no longer counts as collected, hence the null below.
    level.Items().RespawnItem(*item, levelsupport::StandingPoint({3, 0}));
    EXPECT_EQ(level.Items().GetARandomCollectedItem(), nullptr);

    level.world.TouchSwipe(InputDirection::SW);
    ASSERT_TRUE(level.world.RunUntilStill());
    EXPECT_EQ(allCollected, 2);
    EXPECT_EQ(Ticks(level), (std::vector<bool>{true}));
}

TEST(ShoppingList, MoreThanFiveItemsLogsTheLineAndStillCollects) {
    // Must exist before the level does, because the line is logged while StartedLevel is being
    // constructed.
    engine::LogCapture log;
    StartedLevel level(Level({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {0, 2}}, {{4, 4}}));
    EXPECT_TRUE(log.Contains("ItemsManagerUI : More than 5 spawned items is not supported."));
    EXPECT_EQ(level.Items().TotalItems(), 6);
    EXPECT_TRUE(level.List().ItemImageHolders().empty()) << "the list is not set up";

    level.world.TouchSwipe(InputDirection::NE);
    ASSERT_TRUE(level.world.RunUntilStill());
    // Only the four items on row 0 are on this walk; those at (0,1) and (0,2) stay. Collecting
    // works although the list has no holders to tick.
    EXPECT_EQ(level.Items().TotalItemsCollected(), 4);
    EXPECT_EQ(level.world.PlayCount("TillBelp.wav"), 4);
}

TEST(Checkout, ArrivingWithItemsMissingShakesExactlyTheMissingSlots) {
    // Items at (1,0), (0,2), (3,0); the open till at the end of the NE walk.
    StartedLevel level(Level({{1, 0}, {0, 2}, {3, 0}}, {{4, 0}}));
    int warnings = 0;
    auto warned = level.world.Get<Assets::Scripts::Checkouts::TillsManager>()
                      .PlayerAtTillWithoutAllItemsCollectedEvent.Subscribe([&] { ++warnings; });
    ASSERT_TRUE(level.Tills()[0]->IsOpen());
    const float restX = SlotX(level.Slots()[1]);

    level.world.TouchSwipe(InputDirection::NE);
    // The shake has to start after these 4 frames, because SlotsThatShake takes its rest positions
    // right after them. Its 60 frames must cover the rest of the walk and the whole shake, or the
    // last check against restX would fail.
    level.world.Frames(4);
    const std::vector<bool> shaken = SlotsThatShake(level, 60);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Ticks(level), (std::vector<bool>{true, false, true}));
    // Slot 1 belongs to the item at (0,2), which the walk never reaches. There are five flags
    // against three ticks because the two unused slots are watched too and must keep still.
    EXPECT_EQ(shaken, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(level.world.PlayCount("NotAllItemsCollected.wav"), 1);
    EXPECT_NE(level.world.State(), GameStateEnum::Win) << "no win with an item missing";
    EXPECT_EQ(SlotX(level.Slots()[1]), restX) << "the shake ends where it started";
}

TEST(Checkout, ArrivingAtTheOpenTillWithEveryItemWins) {
    StartedLevel level(Level({{2, 0}}, {{4, 0}}));
    level.world.TouchSwipe(InputDirection::NE);
    // A win freezes the game with the shopper still on the till's cell.
    ASSERT_TRUE(level.world.RunUntilState(GameStateEnum::Win, 600));
    EXPECT_EQ(level.world.PreviousState(), GameStateEnum::Playing) << "won from play";
    EXPECT_EQ(level.world.State(), GameStateEnum::Win);
    EXPECT_EQ(level.world.PlayCount("NotAllItemsCollected.wav"), 0);
}

TEST(Checkout, AClosedTillOnlyComplains) {
    // The first till is elsewhere; the shopper walks into the second, closed one.
    StartedLevel level(Level({{2, 0}}, {{0, 4}, {4, 0}}));
    ASSERT_FALSE(level.Tills()[1]->IsOpen());
    level.world.TouchSwipe(InputDirection::NE);
    ASSERT_TRUE(level.world.RunUntilStill());
    EXPECT_EQ(level.world.PlayCount("TillUnavailable.wav"), 1);
    // The only item, at (2,0), was collected on the way, so a missing item cannot be what prevents
    // the win; the closed till is.
    EXPECT_NE(level.world.State(), GameStateEnum::Win);
    EXPECT_EQ(level.world.PlayCount("NotAllItemsCollected.wav"), 0);
}

TEST(Trolley, WithoutCrashClipsStaysSilent) {
    // The shipped trolley settings with the crash clips taken out.
    RunOptions options;
    // This text takes the place of the content under that path. It has to be set before
    // StartedLevel is built, as the constructor already starts the level.
    options.replacedContent["config/trolleys.json"] = R"({
 "crashSounds": [],
 "crashVolume": 0.8,
 "templates": [
  {"prize": "VuzizShoppingCart", "sprites": "sprites/VuzizShoppingCart/VuzizShoppingCart.sprites.json"}
 ]
})";
    StartedLevel level(Level({kOutOfTheWay}, {{4, 4}}), std::move(options));
    level.world.TouchSwipe(InputDirection::NE);
    ASSERT_TRUE(level.world.RunUntilStill());
    EXPECT_EQ(level.world.Shopper().GetTransform().Position(), levelsupport::StandingPoint({4, 0}));
    // The same walk to the edge counts as one crash in the next case; with an empty clip list it
    // counts as none, and the walk still ends at (4,0).
    EXPECT_EQ(level.world.CrashCount(), 0);
}

TEST(Trolley, CrashesPickAmongItsClips) {
    StartedLevel level(Level({kOutOfTheWay}, {{4, 4}}));
    for (int walk = 0; walk < 20; ++walk) {
        // Even walks run to (4,0) and odd ones back to (0,0), so each of the 20 ends against an
        // edge and adds one crash. The item at (4,3) and the till at (4,4) are never touched.
        level.world.TouchSwipe(walk % 2 == 0 ? InputDirection::NE : InputDirection::SW);
        ASSERT_TRUE(level.world.RunUntilStill());
    }
    EXPECT_EQ(level.world.CrashCount(), 20);
    for (const char* clip : {"Crash1.wav", "Crash2.wav", "Crash3.wav"}) {
        // Asks only that each clip turns up, not for equal shares. If the picks are even and
        // independent, a given clip is absent from 20 crashes with a chance of (2/3)^20, about
        // 0.0003.
        EXPECT_GT(level.world.PlayCount(clip), 0) << clip << " never picked in 20 crashes";
    }
}
