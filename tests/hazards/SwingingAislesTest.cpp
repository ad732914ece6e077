#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "actors/SwingingAisles/SwingingAisle.h"
#include "actors/SwingingAisles/SwingingAislePlaceholder.h"
#include "actors/SwingingAisles/SwingingAislesManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/grid/Tilemap.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/Character.h"
#include "level/Character/SwingingAisleKnockback.h"
#include "tests/support/TestLevel.h"

using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::SwingingAisles::SwingDirection;
using Assets::Scripts::SwingingAisles::SwingingAisle;
using Assets::Scripts::SwingingAisles::SwingingAislesManager;
using levelsupport::Cell;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

namespace {

constexpr Cell kAisle{2, 2};

// A 5x5 level with one aisle in the middle cell and the shopper where the case puts it.
LevelMapMaker AisleLevel(Cell shopper, const std::string& type, float initialDelay,
                         float swingDelay, const std::string& levelId = "TimerLevel1") {
    LevelMapMaker map(levelId);
    map.WalkableRectangle(5, 5)
        .Shopper(shopper)
        .Item({0, 4})
        .Till({4, 4}, true)
        .SwingingAisle(kAisle, type, initialDelay, swingDelay)
        .ThreeStarTime(5, 0, 60);
    return map;
}

// Runs the level on to `seconds` of game time since it was built (60 frames a second).
void RunTo(TestLevel& world, int& frame, float seconds) {
    const int target = static_cast<int>(seconds * 60.0f + 0.5f);
    world.Frames(target - frame);
    frame = target;
}

std::string StateOf(const SwingingAisle& aisle) {
    return aisle.GetGameObject().GetComponent<engine::Animator>()->CurrentStateName();
}

}  // namespace

// The course of a swing: Direction flips as a swing starts, EarlyHit holds for its first half.
TEST(SwingingAisles, SwingOnTheirRhythmFromTheirRestingPose) {
    struct Sample {
        float seconds;
        SwingDirection direction;
        bool earlyHit;
        const char* state;
    };
    const struct {
        const char* type;
        float initialDelay;
        float swingDelay;
        std::vector<Sample> samples;
    } cases[] = {
        {"SwingAbove",
         1.0f,
         4.0f,
         {{0.5f, SwingDirection::Right, true, "SA_R"},
          {1.2f, SwingDirection::Left, true, "SA_L"},
          {1.7f, SwingDirection::Left, false, "SA_L"},
          {5.8f, SwingDirection::Left, false, "SA_L"},
          {6.2f, SwingDirection::Right, true, "SA_R"},
          {6.7f, SwingDirection::Right, false, "SA_R"},
          {11.2f, SwingDirection::Left, true, "SA_L"}}},
        // No rest between swings: one swing a second, alternating sides.
        {"SwingBelow",
         0.5f,
         0.0f,
         {{0.2f, SwingDirection::Left, true, "SB_L"},
          {0.7f, SwingDirection::Right, true, "SB_R"},
          {1.2f, SwingDirection::Right, false, "SB_R"},
          {1.7f, SwingDirection::Left, true, "SB_L"},
          {2.7f, SwingDirection::Right, true, "SB_R"},
          {3.2f, SwingDirection::Right, false, "SB_R"}}},
    };
    for (const auto& c : cases) {
        TestLevel world(AisleLevel({0, 0}, c.type, c.initialDelay, c.swingDelay));
        world.Start();
        int frame = 1;
        const SwingingAisle& aisle = world.Get<SwingingAisle>();
        EXPECT_EQ(aisle.GetGameObject().GetTransform().Position(), StandingPoint(kAisle));
        for (const Sample& s : c.samples) {
            RunTo(world, frame, s.seconds);
            EXPECT_EQ(aisle.Direction(), s.direction) << c.type << " at " << s.seconds;
            EXPECT_EQ(aisle.EarlyHit(), s.earlyHit) << c.type << " at " << s.seconds;
            EXPECT_EQ(StateOf(aisle), s.state) << c.type << " at " << s.seconds;
        }
    }
}

// The same settings swing in step; a different initial delay puts them out of step.
TEST(SwingingAisles, AislesWithTheSameSettingsSwingInStep) {
    LevelMapMaker map = AisleLevel({0, 0}, "SwingAbove", 0.0f, 2.0f);
    map.SwingingAisle({4, 0}, "SwingAbove", 0.0f, 2.0f)
        .SwingingAisle({0, 4}, "SwingAbove", 1.5f, 2.0f);
    TestLevel world(map);
    world.Start();
    const std::vector<SwingingAisle*> aisles = world.All<SwingingAisle>();
    ASSERT_EQ(aisles.size(), 3u);
    int outOfStep = 0;
    for (int i = 0; i < 60; ++i) {
        world.Frames(6);
        EXPECT_EQ(aisles[0]->Direction(), aisles[1]->Direction());
        EXPECT_EQ(aisles[0]->EarlyHit(), aisles[1]->EarlyHit());
        outOfStep += aisles[0]->Direction() != aisles[2]->Direction() ? 1 : 0;
    }
    EXPECT_GT(outOfStep, 10);
}

// Silenced, swings make no sound; switched on again, the next swing is heard.
TEST(SwingingAisles, TheirSoundCanBeSwitchedOffAndOn) {
    TestLevel world(AisleLevel({0, 0}, "SwingAbove", 0.0f, 0.0f));
    world.Start();
    world.SkipIntro();
    SwingingAislesManager& manager = world.Get<SwingingAislesManager>();
    const int before = world.PlayCount("AisleSwing.wav");
    world.Frames(185);
    EXPECT_EQ(world.PlayCount("AisleSwing.wav"), before + 3) << "one swing a second";

    manager.SetIsAudioEnabled(false);
    world.Frames(185);
    EXPECT_EQ(world.PlayCount("AisleSwing.wav"), before + 3);
    manager.SetIsAudioEnabled(true);
    world.Frames(65);
    EXPECT_EQ(world.PlayCount("AisleSwing.wav"), before + 4);
}

// The intro silences the aisles while the screen closes and lets them be heard
// once its flight begins; the level's ready state always switches them on.
TEST(SwingingAisles, TheIntroAndTheReadyStateSwitchTheirSound) {
    TestLevel world(AisleLevel({0, 0}, "SwingAbove", 0.0f, 0.0f));
    world.Start();
    const engine::AudioSource& source = *world.Get<SwingingAisle>().audioSource;
    EXPECT_FALSE(source.Enabled()) << "the intro starts silent";
    ASSERT_TRUE(world.RunUntil([&] { return source.Enabled(); }, 600));
    EXPECT_EQ(world.State(), levelsupport::GameStateEnum::LevelIntro);

    TestLevel skipped(AisleLevel({0, 0}, "SwingAbove", 0.0f, 0.0f));
    skipped.Start();
    const engine::AudioSource& silent = *skipped.Get<SwingingAisle>().audioSource;
    ASSERT_FALSE(silent.Enabled());
    skipped.SkipIntro();
    ASSERT_EQ(skipped.State(), levelsupport::GameStateEnum::ReadyToStartLevel);
    EXPECT_TRUE(silent.Enabled());
}

// The shopper never walks into the aisle's cell: it stops in front of it.
TEST(SwingingAisles, TheShopperStopsInFrontOfAnAisle) {
    TestLevel world(AisleLevel({0, 2}, "SwingAbove", 100.0f, 4.0f));
    world.Start();
    world.SkipIntro();
    ASSERT_TRUE(world.Move(InputDirection::NE));
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({1, 2}));
    EXPECT_EQ(world.CrashCount(), 1);
    world.Frames(30);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({1, 2}));
}

// A shopper standing beside the aisle is hit when the sweep reaches its cell,
// early or late in the swing, and sent away; one on the other side is not touched.
TEST(SwingingAisles, AStandingShopperIsSentAwayEarlyOrLate) {
    const struct {
        const char* type;
        Cell shopper;
        bool hitEarly;  // in the first half of the first swing
        Cell end;
    } cases[] = {
        // Above, first swing to the left: NW neighbour first, then SW.
        {"SwingAbove", {2, 3}, true, {2, 4}},
        {"SwingAbove", {1, 2}, false, {0, 2}},
        {"SwingAbove", {3, 2}, false, {3, 2}},  // the east side is not swept
        // Below, first swing to the right: SE neighbour first, then NE.
        {"SwingBelow", {2, 1}, true, {2, 0}},
        {"SwingBelow", {3, 2}, false, {4, 2}},
        {"SwingBelow", {2, 3}, false, {2, 3}},
    };
    for (const auto& c : cases) {
        TestLevel world(AisleLevel(c.shopper, c.type, 1.0f, 100.0f));
        world.Start();
        world.SkipIntro();
        const SwingingAisle& aisle = world.Get<SwingingAisle>();
        bool knocked = false;
        bool knockedEarly = false;
        engine::Subscription moved = world.Shopper().MovedEvent.Subscribe([&] {
            knocked = true;
            knockedEarly = aisle.EarlyHit();
        });
        world.Frames(150);
        ASSERT_TRUE(world.RunUntilStill());
        const bool sent = c.end.x != c.shopper.x || c.end.y != c.shopper.y;
        EXPECT_EQ(knocked, sent) << c.type << " " << c.shopper.x << "," << c.shopper.y;
        if (sent) {
            EXPECT_EQ(knockedEarly, c.hitEarly)
                << c.type << " " << c.shopper.x << "," << c.shopper.y;
            EXPECT_GE(world.CrashCount(), 1);
        }
        EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint(c.end))
            << c.type << " " << c.shopper.x << "," << c.shopper.y;
    }
}

// During the intro the shopper's input is off: a swing beside it moves nothing
// and costs no move, so a move-count level starts with all its moves.
TEST(SwingingAisles, NoKnockBeforeTheLevelStarts) {
    LevelMapMaker map = AisleLevel({2, 3}, "SwingAbove", 0.0f, 0.0f, "MoveCountLevel1");
    map.MoveCounts(10, 20, 30).CameraTrack({0.0f, 0.0f}, {1.0f, 0.0f}, 8.0f);
    TestLevel world(map);
    world.Start();
    int moves = 0;
    engine::Subscription moved = world.Shopper().MovedEvent.Subscribe([&] { ++moves; });
    world.Frames(240);  // four swings sweep the shopper's cell
    ASSERT_EQ(world.State(), levelsupport::GameStateEnum::LevelIntro);
    EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint({2, 3}));
    EXPECT_EQ(moves, 0);
    world.SkipIntro();
    ASSERT_TRUE(world.RunUntil([&] { return moves > 0; }, 120))
        << "knocked once the level is ready";
}

// A shopper walking into the sweep: knocked back into its cell, sent back, or carried on,
// by the knock-back table; each forced walk is a move of its own.
TEST(SwingingAisles, AWalkingShopperIsKnockedBackOrSentOff) {
    const struct {
        const char* type;
        int swing;  // 1: the first swing (above: to the left; below: to the right), 2: the second
        bool late;  // start walking once the swing's first half is over
        Cell start;
        InputDirection walk;
        Cell end;
        int moves;
    } cases[] = {
        // Above, to the left, late: its SW neighbour is swept; walking NE into it sends it back SW.
        {"SwingAbove", 1, true, {0, 2}, InputDirection::NE, {0, 2}, 2},
        // Above, to the right, late: the SE neighbour; walking NE along that row carries on NE.
        {"SwingAbove", 2, true, {0, 1}, InputDirection::NE, {4, 1}, 2},
        // Below, to the right, early: the SE neighbour; walking NE into it, the shopper is
        // knocked back to the middle of the cell it has reached and stands (from (1, 1) the
        // sweep meets it past the middle between the two cells).
        {"SwingBelow", 1, false, {1, 1}, InputDirection::NE, {2, 1}, 1},
    };
    for (const auto& c : cases) {
        TestLevel world(AisleLevel(c.start, c.type, 1.0f, 2.0f));
        world.Start();
        world.SkipIntro();
        int moves = 0;
        engine::Subscription moved = world.Shopper().MovedEvent.Subscribe([&] { ++moves; });
        const SwingingAisle& aisle = world.Get<SwingingAisle>();
        const SwingDirection rest = aisle.Direction();
        const SwingDirection target = (c.swing == 1) == (rest == SwingDirection::Right)
                                          ? SwingDirection::Left
                                          : SwingDirection::Right;
        ASSERT_TRUE(world.RunUntil(
            [&] { return aisle.Direction() == target && aisle.EarlyHit() != c.late; }, 600));
        world.Swipe(c.walk);
        ASSERT_TRUE(world.RunUntilStill());
        world.Frames(2);
        ASSERT_TRUE(world.RunUntilStill());
        EXPECT_EQ(world.Shopper().GetTransform().Position(), StandingPoint(c.end))
            << c.type << " swing " << c.swing;
        EXPECT_EQ(moves, c.moves) << c.type << " swing " << c.swing;
        EXPECT_EQ(world.Shopper().Direction(),
                  c.walk == InputDirection::NE && c.end.x == 0 ? InputDirection::SW : c.walk);
    }
}

// On the path: at a cell's standing point or on the straight way to a diagonal
// neighbour's (every cell of the test map is walkable).
bool OnTheGridLines(const engine::Tilemap& path, engine::Vector3 at) {
    const engine::Vector3 centre =
        Assets::Scripts::Character::Character::StandingPointOfCell(path, at);
    const float dx = std::abs(at.x - centre.x);
    const float dy = std::abs(at.y - centre.y);
    return std::abs(dx - 2.0f * dy) < 1e-3f;
}

// A knock can arrive at any moment of a step. Wherever it finds the shopper, it
// starts from and ends on cell centres: knocked back, the shopper stands in the
// cell it is in (the one it leaves before the cell border, the one it enters
// past it); sent off, it first goes on along its line to the centre ahead (the
// cell it enters when it carries on, the one it leaves when sent back). With
// the way on off the path it stands there, so that a second knock, from the
// standing table, sends it along the grid lines too.
TEST(SwingingAisles, AKnockAtAnyMomentOfAStepStartsAndEndsOnCellCentres) {
    using Knockback = Assets::Scripts::Character::SwingingAisleKnockback;
    using Assets::Scripts::Character::Actions;
    using Hit = Knockback::Hit;
    constexpr Hit kAboveLeft{true, true, false};
    constexpr Hit kAboveRight{true, false, false};
    constexpr Hit kBelowLeft{false, true, false};
    constexpr Hit kBelowRight{false, false, false};
    const struct {
        const char* name;
        int frames;  // after the swipe: 0 early, 1 before the cell border, 2 past it, 3 late
        Cell start;
        Hit hit;
        std::optional<Hit> second;  // once the shopper stands still again
        Cell end;
    } cases[] = {
        {"below, knocked back, early", 0, {1, 0}, kBelowRight, {}, {1, 0}},
        {"below, knocked back, middle", 1, {1, 0}, kBelowRight, {}, {1, 0}},
        {"below, knocked back, past the border", 2, {1, 0}, kBelowRight, {}, {2, 0}},
        {"below, knocked back, late", 3, {1, 0}, kBelowRight, {}, {2, 0}},
        {"above, sent back, early", 0, {1, 0}, kAboveLeft, {}, {0, 0}},
        {"above, sent back, late", 3, {1, 0}, kAboveLeft, {}, {0, 0}},
        {"above, sent back to the edge, early", 0, {0, 0}, kAboveLeft, {}, {0, 0}},
        {"above, carried on, middle", 1, {1, 0}, kAboveRight, {}, {4, 0}},
        {"below, sent back, past the border", 2, {1, 0}, kBelowLeft, {}, {0, 0}},
        // Carried on past the border of the last cell of the row: the way on is
        // off the path, so it stands, then the second knock sends it NW or SW.
        {"carried on to the edge, then below", 2, {3, 0}, kAboveRight, kBelowLeft, {4, 3}},
        {"carried on to the edge, then above", 3, {3, 1}, kAboveRight, kAboveRight, {4, 0}},
        {"carried on before the edge, then below", 1, {3, 1}, kAboveRight, kBelowLeft, {4, 3}},
    };
    const float step = engine::Vector3::Distance(StandingPoint({0, 0}), StandingPoint({1, 0}));
    for (const auto& c : cases) {
        LevelMapMaker map("TimerLevel1");
        map.WalkableRectangle(5, 4)
            .Shopper(c.start)
            .Item({0, 3})
            .Till({1, 3}, true)
            .SwingingAisle({2, 3}, c.hit.swingAbove ? "SwingAbove" : "SwingBelow", 1000.0f, 0.0f)
            .ThreeStarTime(5, 0, 60);
        TestLevel world(map);
        world.Start();
        world.SkipIntro();
        auto& shopper = world.Shopper();
        const engine::Tilemap& path = *shopper.yellowBrickRoadTilemap;
        world.Swipe(InputDirection::NE);
        world.Frames(c.frames);
        const engine::Vector3 at = shopper.GetTransform().Position();
        const float into = engine::Vector3::Distance(StandingPoint(c.start), at) / step;
        EXPECT_NEAR(into, 0.21f * static_cast<float>(c.frames + 1), 0.05f) << c.name;
        shopper.OnKnockedBySwingingAisle(
            Knockback::Outcome(shopper.Action(), shopper.Direction(), c.hit));
        bool onPath = true;
        auto stillOnPath = [&] {
            onPath = onPath && OnTheGridLines(path, shopper.GetTransform().Position());
            return !shopper.IsMoving() && shopper.Action() == Actions::Stationary;
        };
        ASSERT_TRUE(world.RunUntil(stillOnPath, 600)) << c.name;
        const engine::Vector3 stands = shopper.GetTransform().Position();
        EXPECT_EQ(stands, Assets::Scripts::Character::Character::StandingPointOfCell(path, stands))
            << c.name << ": stands between two cells";
        if (c.second) {
            shopper.OnKnockedBySwingingAisle(
                Knockback::Outcome(shopper.Action(), shopper.Direction(), *c.second));
            ASSERT_TRUE(world.RunUntil(stillOnPath, 600)) << c.name;
        }
        EXPECT_TRUE(onPath) << c.name << ": walked off the grid lines";
        EXPECT_EQ(shopper.GetTransform().Position(), StandingPoint(c.end)) << c.name;
    }
}

// An aisle for the preview: no collider, no sound, shown or hidden on demand.
TEST(SwingingAisles, InPreviewModeAnAisleHasNoColliderAndNoSound) {
    TestLevel world(AisleLevel({0, 0}, "SwingBelow", 0.0f, 0.0f));
    world.Start();
    SwingingAisle& aisle = world.Get<SwingingAisle>();
    engine::GameObject& placeholderObject = world.Scene().CreateGameObject("Preview Placeholder");
    placeholderObject.GetTransform().SetPosition(StandingPoint({1, 1}));
    auto& placeholder =
        placeholderObject.AddComponent<Assets::Scripts::SwingingAisles::SwingingAislePlaceholder>();
    placeholder.SwingingIsleType = Assets::Scripts::SwingingAisles::SwingingAisleType::SwingAbove;
    aisle.Initialize(placeholder, true);
    aisle.StartSwinging();
    world.Frames(130);
    EXPECT_EQ(aisle.GetGameObject().GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(aisle.GetGameObject().GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_FALSE(aisle.audioSource);
    EXPECT_EQ(aisle.GetGameObject().GetTransform().Position(), StandingPoint({1, 1}));
    aisle.SetIsAudioEnabled(true);  // nothing to switch: no fault
    const auto* renderer = aisle.GetGameObject().GetComponent<engine::SpriteRenderer>();
    aisle.Show(false);
    EXPECT_FALSE(renderer->Enabled());
    aisle.Show(true);
    EXPECT_TRUE(renderer->Enabled());
}

// The reader names the file and the object of an aisle it cannot place.
TEST(SwingingAisles, AnAisleOffThePathOrOfNoKnownTypeIsRefused) {
    LevelMapMaker map = AisleLevel({0, 0}, "SwingSideways", 0.0f, -1.0f);
    map.SwingingAisle({8, 8});
    const std::string refusal = map.Refusal();
    EXPECT_NE(refusal.find("TimerLevel1.tmj"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("unknown type \"SwingSideways\""), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("a negative delay"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("\"Aisle\" in \"SwingingAisles\" lies off the walkable path"),
              std::string::npos)
        << refusal;
}
