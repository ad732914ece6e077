#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/SwingingAisles/SwingingAisle.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/level_check/LevelPlan.h"
#include "tests/support/TestLevel.h"
#include "tools/level-check/AisleRhythm.h"
#include "tools/level-check/HazardModel.h"
#include "tools/level-check/LevelChecker.h"
#include "tools/level-check/LevelSolver.h"

namespace {

using Assets::Scripts::InputDetection::InputDirection;
using levelcheck::AisleRhythm;
using levelcheck::HazardModel;
using levelcheck::LevelChecker;
using levelcheck::LevelSolver;
using levelcheck::testing::Plan;

scenes::LevelMap Read(const Plan& plan) {
    auto level = levelcheck::testing::ReadPlan(plan);
    EXPECT_TRUE(level);
    return level ? std::move(*level) : scenes::LevelMap{};
}

Plan Timer(std::vector<std::string> rows) {
    return {.levelId = "TimerLevel1", .gameMode = "Timer", .rows = std::move(rows)};
}

Plan MoveCount(std::vector<std::string> rows) {
    return {.rows = std::move(rows)};
}

// Frames a crawling step takes longer than a walking one (about 129.4).
constexpr double kCrawlExtra = (HazardModel::kStepLength / HazardModel::kCrawlSpeed -
                                HazardModel::kStepLength / HazardModel::kWalkSpeed) *
                               AisleRhythm::kFramesPerSecond;

struct CrawlCase {
    const char* name;
    Plan plan;
    std::vector<std::string> without;  // the same level without its hazards
    int64_t crawls;                    // steps of the best route that crawl
};

class Crawl : public testing::TestWithParam<CrawlCase> {};

// A crawl step takes its whole extra time; the route stays the one without hazards.
TEST_P(Crawl, AddsItsExtraStepTimeToTheBestRoute) {
    Plan plain = GetParam().plan;
    plain.rows = GetParam().without;
    const auto goal = GetParam().plan.gameMode == "Timer" ? LevelSolver::Goal::Fastest
                                                          : LevelSolver::Goal::FewestMoves;
    const auto with = LevelSolver(Read(GetParam().plan)).BestRoute(goal);
    const auto base = LevelSolver(Read(plain)).BestRoute(goal);
    ASSERT_TRUE(with && base);
    // Whole frames: the slide's time rounds up once, so within a frame.
    EXPECT_NEAR(
        static_cast<double>(with->frames),
        static_cast<double>(base->frames) + static_cast<double>(GetParam().crawls) * kCrawlExtra,
        1.0);
    EXPECT_EQ(with->moves.size(), base->moves.size());
}

const std::vector<std::string> kStraight = {"#########", "#S..A..T#", "#.......#", "#########"};

INSTANTIATE_TEST_SUITE_P(
    Plans, Crawl,
    testing::Values(
        // Only the step into the puddle crawls.
        CrawlCase{"SpillageOnTheRoute", Timer({"#########", "#S.~A..T#", "#.......#", "#########"}),
                  kStraight, 1},
        // Onto and off the person's cell: two crawling steps.
        CrawlCase{"PersonOnTheRoute", Timer({"#########", "#S.nA..T#", "#.......#", "#########"}),
                  kStraight, 2},
        CrawlCase{"HazardsBesideTheRoute",
                  Timer({"#########", "#S..A..T#", "#.~n....#", "#########"}), kStraight, 0},
        // The move-count mode removes people and puddles: nothing crawls.
        CrawlCase{"MoveCountIgnoresThem",
                  MoveCount({"#########", "#S~nA..T#", "#.......#", "#########"}), kStraight, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A crawl costs more than a detour of two short swipes, so the fastest route
// goes round the puddle while the fewest swipes still go through it.
TEST(Crawl, TheFastestRouteGoesRoundAPuddleWhenThatIsQuicker) {
    const LevelSolver solver(Read(Timer({"#######",  //
                                         "#@~..T#",  //
                                         "#.###.#",  //
                                         "#.....#",  //
                                         "#######"})));
    ASSERT_EQ(solver.FewestMoves()->size(), 1u);
    const auto fastest = solver.BestRoute(LevelSolver::Goal::Fastest);
    ASSERT_TRUE(fastest);
    EXPECT_EQ(fastest->moves.size(), 3u);
    EXPECT_LT(static_cast<double>(fastest->frames), kCrawlExtra);
}

struct AisleCase {
    const char* name;
    Plan plan;
    const char* fault;  // part of the only fault; empty when the level passes
};

class Aisles : public testing::TestWithParam<AisleCase> {};

TEST_P(Aisles, AreReportedByCheckAndPlace) {
    const levelcheck::LevelReport report = LevelChecker::Check(Read(GetParam().plan));
    if (*GetParam().fault == '\0') {
        EXPECT_TRUE(report.Passed()) << report.faults.front();
        EXPECT_TRUE(report.best);
        return;
    }
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].find(GetParam().fault), std::string::npos) << report.faults[0];
}

// From S the shopper stops in front of the aisle, then must crawl through a
// puddle while still in the cell the aisle sweeps.
const std::vector<std::string> kCrawlBesideAnAisle = {"#########",  //
                                                      "#SA..a..#",  //
                                                      "####~####",  //
                                                      "####T####",  //
                                                      "#########"};

Plan WithSwingDelay(Plan plan, float swingDelay) {
    plan.aisleSwingDelay = swingDelay;
    return plan;
}

INSTANTIATE_TEST_SUITE_P(
    Plans, Aisles,
    testing::Values(
        AisleCase{"BlockingTheOnlyWay", MoveCount({"#######", "#SAa.T#", "#######"}),
                  "winnable: cannot be won: the swinging aisle at (3, 1) blocks the only way"},
        AisleCase{"NextToTheStart", MoveCount({"######", "#Sa.A#", "#....#", "#T...#", "######"}),
                  "start: the shopper starts at (1, 1), a cell a swinging aisle next to it sweeps"},
        // Four seconds of rest leave time for the crawl...
        AisleCase{"RestLongEnoughForACrawl", WithSwingDelay(Timer(kCrawlBesideAnAisle), 4.0f), ""},
        // ...one swing a second does not: every sweep finds the shopper.
        AisleCase{"NoRestForACrawl", WithSwingDelay(Timer(kCrawlBesideAnAisle), 0.0f),
                  "winnable: every winning route meets a swinging aisle's sweep"},
        // Move-count levels have no puddles: the same map wins.
        AisleCase{"NoRestButNoPuddle", WithSwingDelay(MoveCount(kCrawlBesideAnAisle), 0.0f), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The checker's rhythm against the game's own aisle: frame by frame over two
// whole cycles, the neighbour the game's trigger reaches into is the one the
// checker names, and no other.
TEST(AisleRhythm, SweepsTheNeighboursTheGamesAisleReachesInto) {
    using Assets::Scripts::SwingingAisles::SwingingAisle;
    const struct {
        const char* type;
        float initialDelay;
        float swingDelay;
    } cases[] = {{"SwingAbove", 1.0f, 2.0f}, {"SwingBelow", 0.5f, 0.0f}};
    constexpr InputDirection kNeighbours[] = {InputDirection::NE, InputDirection::SE,
                                              InputDirection::SW, InputDirection::NW};
    for (const auto& c : cases) {
        levelsupport::LevelMapMaker map("TimerLevel1");
        map.WalkableRectangle(5, 5)
            .Shopper({0, 0})
            .Item({0, 4})
            .Till({4, 4}, true)
            .SwingingAisle({2, 2}, c.type, c.initialDelay, c.swingDelay)
            .ThreeStarTime(5, 0, 60);
        scenes::LevelSwingingAislePlacement placement;
        placement.type = std::string(c.type) == "SwingAbove"
                             ? Assets::Scripts::SwingingAisles::SwingingAisleType::SwingAbove
                             : Assets::Scripts::SwingingAisles::SwingingAisleType::SwingBelow;
        placement.initialDelay = c.initialDelay;
        placement.swingDelay = c.swingDelay;
        const AisleRhythm rhythm(placement);
        levelsupport::TestLevel world(map);
        world.Start();
        const SwingingAisle& aisle = world.Get<SwingingAisle>();
        // The aisles' clock counts the scene's frames; Start ran the first.
        const int64_t frames = rhythm.FirstSwingFrame() + 2 * rhythm.CycleFrames();
        for (int64_t frame = 2; frame <= frames; ++frame) {
            world.Frames(1);
            const auto& outline = aisle.collider2d->Points();
            for (const InputDirection neighbour : kNeighbours) {
                const bool game = outline == SwingingAisle::SweepOutline(neighbour);
                const bool checker = rhythm.FirstSweep(neighbour, frame, frame).has_value();
                EXPECT_EQ(game, checker)
                    << c.type << " " << ToString(neighbour) << " frame " << frame;
            }
        }
    }
}

}  // namespace

namespace {

// A layer of objects the checker does not follow (thieves, pickers) passes,
// with a note that sends the designer to the level's replay.
TEST(LevelCheck, NotesAnUnmodelledLayerAndPointsAtTheReplay) {
    scenes::LevelMap level = Read(Timer(kStraight));
    engine::TiledLayer thieves;
    thieves.kind = engine::TiledLayer::Kind::Objects;
    thieves.name = "Thieves";
    thieves.objects.emplace_back();
    level.map.layers.push_back(thieves);
    const levelcheck::LevelReport report = LevelChecker::Check(level);
    EXPECT_TRUE(report.Passed());
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("\"Thieves\" is not modelled"), std::string::npos);
    EXPECT_NE(report.notes[0].find("replays/TimerLevel1.replay.json"), std::string::npos);
}

}  // namespace
