/*
 * Tests the people in the shop, from the pure route arithmetic up to whole levels played frame by
 * frame. Most cases describe a level with LevelMapMaker, build a TestLevel from it, call Start()
 * and then look at the people held by NPCManager. Cases with a moving shopper also skip the intro
 * before they swipe. In cell coordinates x grows towards NE and y towards NW, which is how the
 * expected directions follow from the cells.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/NPC/NPC.h"
#include "actors/NPC/NPCManager.h"
#include "actors/NPC/NPCPlaceholder.h"
#include "actors/NPC/NPCWaypoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/Character.h"
#include "progress/SavedData/PrizesModelController.h"
#include "tests/support/TestLevel.h"

using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::NPC::NPC;
using Assets::Scripts::NPC::NPCManager;
using Assets::Scripts::NPC::NPCMovementSequenceStep;
using Assets::Scripts::NPC::NPCType;
using Assets::Scripts::SavedData::PrizeId;
using Assets::Scripts::SavedData::PrizesModelController;
using Assets::Scripts::SavedData::PrizeTypeEnum;
using levelsupport::Cell;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

namespace {

// A 5x5 timer level; the people are added by each case.
LevelMapMaker Shop(const std::string& levelId = "TimerLevel1") {
    // The map is returned by value, so a case can add its people freely, but it must do so before
    // it builds the TestLevel from the map.
    LevelMapMaker map(levelId);
    map.WalkableRectangle(5, 5)
        .Shopper({0, 2})
        .Item({0, 4})
        .Till({4, 4}, true)
        .ThreeStarTime(5, 0, 60)
        .MoveCounts(100, 100, 100);
    return map;
}

// The sprite's name tells pack, person, pose and direction at once, as in
// "VuzizNPCs_Shopper_S_NE", so the cases compare names instead of images. The person must have a
// renderer with a sprite.
std::string SpriteOf(const NPC& npc) {
    return npc.GetGameObject().GetComponent<engine::SpriteRenderer>()->GetSprite()->name;
}

std::vector<InputDirection> Directions(const std::vector<NPCMovementSequenceStep>& steps) {
    std::vector<InputDirection> directions;
    for (const NPCMovementSequenceStep& step : steps) {
        directions.push_back(step.WaypointDirection);
    }
    return directions;
}

}  // namespace

TEST(NPCRoutes, LoopAndLoopBackRoutesWalkFromWaypointToWaypoint) {
    using D = InputDirection;
    const std::vector<NPC::Waypoint> diamond = {
        {{0, 0}, 0.5f}, {{2, 1}, 1.0f}, {{4, 0}, 0.0f}, {{2, -1}, 2.0f}};
    // Each step holds a waypoint, its wait and the direction of the leg that arrives there. The
    // first step therefore belongs to the closing leg, from (2, -1) to (0, 0): x falls and y
    // rises, which is NW. The next leg, from (0, 0) to (2, 1), is NE.
    const auto loop = NPC::LoopSequence(diamond);
    EXPECT_EQ(Directions(loop), (std::vector<D>{D::NW, D::NE, D::SE, D::SW}));
    ASSERT_EQ(loop.size(), 4u);
    EXPECT_EQ(loop[0].WaypointPosition, engine::Vector2(0, 0));
    EXPECT_EQ(loop[3].WaitTimeAtWaypoint, 2.0f);

    const std::vector<NPC::Waypoint> line = {{{0, 0}, 0.0f}, {{1, 1}, 1.0f}, {{2, 2}, 2.0f}};
    // A route that turns back leaves out its starting point at first and ends on it: three
    // waypoints give second, third, second, first, each with its own wait. A single waypoint has
    // no leg to walk and so gives no steps.
    const auto back = NPC::LoopBackSequence(line);
    ASSERT_EQ(back.size(), 4u);
    const engine::Vector2 ends[] = {{1, 1}, {2, 2}, {1, 1}, {0, 0}};
    const float waits[] = {1.0f, 2.0f, 1.0f, 0.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(back[i].WaypointPosition, ends[i]) << i;
        EXPECT_EQ(back[i].WaitTimeAtWaypoint, waits[i]) << i;
    }
    EXPECT_EQ(Directions(back), (std::vector<D>{D::NE, D::NE, D::SW, D::SW}));
    EXPECT_TRUE(NPC::LoopBackSequence({{{0, 0}, 0.0f}}).empty());

    // Level ground counts as not higher.
    EXPECT_EQ(NPC::GetWaypointDirection({0, 0}, {1, 0}), D::SE);
    // With equal heights only x decides between SE and SW.
    EXPECT_EQ(NPC::GetWaypointDirection({1, 0}, {0, 0}), D::SW);
}

// Each placeholder becomes a person of its type from the selected pack, where it stood.
TEST(NPCs, EveryPlaceholderBecomesAPersonOfTheSelectedPack) {
    const struct {
        PrizeId pack;
        const char* prefix;
    } packs[] = {{PrizeId::VuzizNPCs, "VuzizNPCs_"}, {PrizeId::VazadoNPCs, "VazadoNPCs_"}};
    for (const auto& p : packs) {
        LevelMapMaker map = Shop();
        map.StandingNPC({1, 1}, "Shopper", "NE", false)
            .StandingNPC({2, 1}, "Shop_Assistant", "SE", false)
            .StandingNPC({3, 1}, "Security_Guard", "NW", false);
        TestLevel world(map);
        // The pack has to be chosen between building the level, which provides the saved data, and
        // Start(), after which the people already wear their sprites.
        PrizesModelController(world.Runtime().SavedData())
            .SetSelectedPrize(PrizeTypeEnum::NPCs, p.pack);
        world.Start();
        const std::vector<NPC*> npcs = world.Get<NPCManager>().Npcs();
        ASSERT_EQ(npcs.size(), 3u);
        // The sprite names are shorter than the types in the map: "Shop_Assistant" becomes
        // "Assistant" and "Security_Guard" becomes "Guard". The people are expected in the order
        // in which the map lists them.
        const char* expected[] = {"Shopper_S_NE", "Assistant_S_SE", "Guard_S_NW"};
        const Cell cells[] = {{1, 1}, {2, 1}, {3, 1}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(SpriteOf(*npcs[i]), std::string(p.prefix) + expected[i]);
            EXPECT_EQ(npcs[i]->GetTransform().Position(), StandingPoint(cells[i]));
            EXPECT_TRUE(npcs[i]->GetGameObject().CompareTag("N"));
        }
        EXPECT_EQ(world.Get<NPCManager>().GetGameObject().Children().size(), 3u)
            << "no placeholder is left";
    }
}

// A person that does not animate keeps its pose for good; one that does turns its head.
TEST(NPCs, StandingPeopleKeepTheirPoseOrTurnTheirHeads) {
    LevelMapMaker map = Shop();
    map.StandingNPC({1, 1}, "Shopper", "NE", false).StandingNPC({3, 1}, "Shopper", "SE", true);
    TestLevel world(map);
    world.Start();
    const std::vector<NPC*> npcs = world.Get<NPCManager>().Npcs();
    ASSERT_EQ(npcs.size(), 2u);
    NPC& still = *npcs[0];
    NPC& turning = *npcs[1];
    std::set<InputDirection> faced;
    // `i` counts frames, not rounds: 1200 frames are run and the people are looked at after every
    // tenth, which gives the turning one time to show each of its directions.
    for (int i = 0; i < 20 * 60; i += 10) {
        world.Frames(10);
        faced.insert(turning.CurrentActionDirection());
        EXPECT_EQ(SpriteOf(still), "VuzizNPCs_Shopper_S_NE");
    }
    EXPECT_EQ(still.GetGameObject().GetComponent<engine::Animator>(), nullptr)
        << "its animator removed itself";
    // Pausing must also work on a person whose animator is gone.
    still.Pause(true);
    EXPECT_TRUE(still.IsPaused());
    still.Pause(false);
    // The set must match exactly: SE alone would mean that the head never turned, and any third
    // direction would be wrong.
    EXPECT_EQ(faced, (std::set<InputDirection>{InputDirection::SE, InputDirection::SW}));
}

// A walking person follows its route, stands at its waypoints, and holds mid-step while paused;
// one that cannot be paused walks on.
TEST(NPCs, WalkingPeopleFollowTheirRouteAndPause) {
    LevelMapMaker::Route there;
    there.waypoints = {{1, 1}, {1, 3}};
    there.loopBack = true;
    there.speed = 1.0f;
    there.wait = 0.5f;
    LevelMapMaker::Route round = there;
    round.waypoints = {{3, 0}, {3, 2}, {4, 2}, {4, 0}};
    round.loopBack = false;
    round.pauseable = false;
    LevelMapMaker map = Shop();
    map.WalkingNPC(there).WalkingNPC(round);
    TestLevel world(map);
    world.Start();
    const std::vector<NPC*> npcs = world.Get<NPCManager>().Npcs();
    ASSERT_EQ(npcs.size(), 2u);
    NPC& walker = *npcs[0];
    NPC& rounder = *npcs[1];
    EXPECT_TRUE(walker.IsPlaying());
    // There and back between two waypoints makes two steps, while the round has one step for each
    // of its four waypoints, the last leg leading from (4, 0) back to (3, 0).
    EXPECT_EQ(walker.MovementSequenceData().size(), 2u);
    EXPECT_EQ(rounder.MovementSequenceData().size(), 4u);

    // Two cells NW at one unit a second: about 1.1 s, then a half-second stand.
    ASSERT_TRUE(world.RunUntil(
        [&] {
            return walker.GetTransform().Position() == StandingPoint({1, 3});
        },
        120));
    // Three frames are enough to change from walking to the standing pose and far fewer than the
    // half-second wait, so the person is still at the waypoint.
    world.Frames(3);
    EXPECT_EQ(walker.CurrentActionDirection(), InputDirection::NW);
    EXPECT_NE(SpriteOf(walker).find("_S_NW"), std::string::npos) << "stands at the waypoint";
    // These frames outlast the wait but not the walk back, so the pause below catches the person
    // between two waypoints.
    world.Frames(60);
    EXPECT_EQ(walker.CurrentActionDirection(), InputDirection::SE) << "on the way back";

    walker.Pause(true);
    rounder.Pause(true);
    const engine::Vector3 held = walker.GetTransform().Position();
    const engine::Vector3 roundAt = rounder.GetTransform().Position();
    world.Frames(60);
    EXPECT_EQ(walker.GetTransform().Position(), held);
    EXPECT_NE(rounder.GetTransform().Position(), roundAt) << "this one cannot be paused";
    walker.Pause(false);
    // Five frames at one unit a second cover a little over 0.08 units, so a distance under 0.1
    // shows that the person walked on without a jump.
    world.Frames(5);
    const engine::Vector3 resumed = walker.GetTransform().Position();
    EXPECT_NE(resumed, held);
    EXPECT_LT(engine::Vector3::Distance(resumed, held), 0.1f) << "on from where it stood";

    walker.Reset();
    EXPECT_FALSE(walker.IsPlaying());
    EXPECT_EQ(walker.GetTransform().Position(), StandingPoint({1, 1}));
    world.Frames(30);
    EXPECT_EQ(walker.GetTransform().Position(), StandingPoint({1, 1})) << "stands until played";
    walker.Play();
    world.Frames(30);
    EXPECT_NE(walker.GetTransform().Position(), StandingPoint({1, 1}));
}

// Steps from or onto a person's cell crawl, with the person sound; other steps are quick.
TEST(NPCs, TheShopperCrawlsPastAPerson) {
    LevelMapMaker map = Shop();
    map.StandingNPC({2, 2}, "Shopper", "SW", false);
    TestLevel world(map);
    world.Start();
    world.SkipIntro();
    world.Swipe(InputDirection::NE);
    int frames = 0;
    // One frame runs before the loop so that the swipe can start the walk; otherwise IsMoving()
    // could still be false and end the loop at once. The cap of 2000 frames stops a walk that
    // never ends, which then fails the upper bound below.
    world.Frames(1);
    while (world.Shopper().IsMoving() && frames < 2000) {
        world.Frames(1);
        ++frames;
    }
    // (0,2) -> (1,2) quick, onto (2,2) and off it to (3,2) crawling, then (4,2) quick.
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({4, 2}));
    // A crawling step takes about 130 frames, and two of the four steps crawl. That leaves fewer
    // than 30 frames for the two quick ones, so a third crawling step would break the upper bound.
    EXPECT_GT(frames, 2 * 130);
    EXPECT_LT(frames, 2 * 130 + 30);
    EXPECT_GE(world.PlayCount("PersonBump.wav"), 1);
}

// A move-count level has nobody else in the shop.
TEST(NPCs, AMoveCountLevelDestroysThemAll) {
    LevelMapMaker map = Shop("MoveCountLevel1");
    map.StandingNPC({2, 2});
    TestLevel world(map);
    world.Start();
    world.SkipIntro();
    EXPECT_TRUE(world.All<NPC>().empty());
    // This walk crosses (2, 2), where the map had placed the person.
    ASSERT_TRUE(world.Move(InputDirection::NE));
    EXPECT_EQ(world.PlayCount("PersonBump.wav"), 0);
}

// For the preview a person has no collider and can be hidden, paused and sent back.
TEST(NPCs, InPreviewModeAPersonHasNoColliderAndCanBeHiddenAndReset) {
    LevelMapMaker map = Shop();
    map.StandingNPC({2, 2});
    TestLevel world(map);
    world.Start();
    NPC& npc = *world.Get<NPCManager>().Npcs().front();
    engine::GameObject& placeholderObject = world.Scene().CreateGameObject("Preview Placeholder");
    placeholderObject.GetTransform().SetPosition(StandingPoint({1, 1}));
    // Builds by hand what a map would supply: a placeholder that is not static, with a child
    // object whose own children mark the waypoints. Initialize then gives this route to a person
    // who has been standing at (2, 2).
    auto& placeholder = placeholderObject.AddComponent<Assets::Scripts::NPC::NPCPlaceholder>();
    placeholder.StaticNPC = false;
    engine::GameObject& route = world.Scene().CreateGameObject("Waypoints", &placeholderObject);
    for (const Cell cell : {Cell{1, 1}, Cell{1, 3}}) {
        engine::GameObject& point = world.Scene().CreateGameObject("Waypoint", &route);
        point.GetTransform().SetPosition(StandingPoint(cell));
        point.AddComponent<Assets::Scripts::NPC::NPCWaypoint>();
    }
    npc.Initialize(placeholder, true);
    npc.Play();
    world.Frames(1);
    EXPECT_EQ(npc.GetGameObject().GetComponent<engine::Collider2D>(), nullptr);
    world.Frames(30);
    EXPECT_NE(npc.GetTransform().Position(), StandingPoint({1, 1}));

    // Hiding also pauses the person, so it must not move while unseen; showing it again undoes
    // both.
    npc.Show(false, true, true);
    EXPECT_FALSE(npc.spriteRenderer->Enabled());
    EXPECT_TRUE(npc.IsPaused());
    const engine::Vector3 hidden = npc.GetTransform().Position();
    world.Frames(30);
    EXPECT_EQ(npc.GetTransform().Position(), hidden);
    npc.Show(true, true, true);
    EXPECT_TRUE(npc.spriteRenderer->Enabled());
    EXPECT_FALSE(npc.IsPaused());
    npc.Reset();
    EXPECT_EQ(npc.GetTransform().Position(), StandingPoint({1, 1}));
    // SE is the way from (1, 3) to (1, 1), the leg that arrives at the first waypoint, just as in
    // the first step of LoopSequence.
    EXPECT_EQ(npc.CurrentActionDirection(), InputDirection::SE) << "faces its first leg";
}

// The reader names the file and the person it cannot place.
TEST(NPCs, PeopleOffThePathOrOfNoKnownTypeAreRefused) {
    LevelMapMaker::Route across;
    across.waypoints = {{0, 0}, {2, 2}};  // not along one row
    LevelMapMaker::Route out;
    out.waypoints = {{4, 1}, {7, 1}};
    LevelMapMaker map = Shop();
    map.StandingNPC({9, 9}).StandingNPC({1, 1}, "Cashier").WalkingNPC(across).WalkingNPC(out);
    // All four faults are looked for in one text, so the reader must go on after the first. The
    // shop's cells run from 0 to 4, which puts (9, 9) and the waypoint (7, 1) outside; the
    // diagonal route has both its ends on the path and fails on the way between them. Waypoints
    // are counted from 1.
    const std::string refusal = map.Refusal();
    EXPECT_NE(refusal.find("TimerLevel1.tmj"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("\"NPC\" in \"NPCs\" lies off the walkable path at (6, 6)"),
              std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("unknown type \"Cashier\""), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("the route from waypoint 1 leaves the path"), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("waypoint 2 lies off the walkable path"), std::string::npos) << refusal;
}

// Only the shopper checks out: a person walking over the open till, or an
// item lying on it, does nothing there; the shopper arriving does.
TEST(NPCs, APersonOrAnItemCrossingTheOpenTillDoesNothing) {
    LevelMapMaker::Route past;
    past.waypoints = {{4, 1}, {4, 3}};
    past.loopBack = true;
    past.speed = 2.0f;
    // This level does not come from Shop(), because the till has to lie on the person's route and
    // in the shopper's row.
    LevelMapMaker map("TimerLevel1");
    map.WalkableRectangle(5, 5)
        .Shopper({0, 2})
        .Item({0, 4})
        .Till({4, 2}, true)
        .ThreeStarTime(5, 0, 60)
        .WalkingNPC(past);
    TestLevel world(map);
    world.Start();
    world.SkipIntro();
    world.AddTaggedCollider("I", {4, 2});
    world.Frames(300);  // the person crosses the till's cell (4,2) a few times
    EXPECT_EQ(world.PlayCount("NotAllItemsCollected.wav"), 0);
    EXPECT_EQ(world.PlayCount("TillUnavailable.wav"), 0);
    // The shopper has not moved yet, so the level must still be waiting for its first move.
    EXPECT_EQ(world.State(), levelsupport::GameStateEnum::ReadyToStartLevel);

    // The item at (0, 4) is not on this row, so the shopper arrives without it. The sound now
    // heard shows that the till does respond, which gives the silence above its meaning.
    ASSERT_TRUE(world.Move(InputDirection::NE));  // (0,2) to the till at (4,2), one item short
    EXPECT_GE(world.PlayCount("NotAllItemsCollected.wav"), 1);
}
