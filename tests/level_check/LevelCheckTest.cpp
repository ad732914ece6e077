#include <gtest/gtest.h>

#include "level/Character/SlideMap.h"
#include "level/Character/SlideRule.h"
#include "tests/level_check/LevelPlan.h"
#include "tools/level-check/LevelChecker.h"
#include "tools/level-check/LevelSolver.h"

namespace {

using Assets::Scripts::Character::Slide;
using Assets::Scripts::Character::SlideRule;
using Assets::Scripts::Character::SlideThing;
using Assets::Scripts::InputDetection::InputDirection;
using levelcheck::LevelChecker;
using levelcheck::LevelSolver;
using levelcheck::testing::Plan;

scenes::LevelMap Read(const Plan& plan) {
    auto level = levelcheck::testing::ReadPlan(plan);
    return level ? std::move(*level) : scenes::LevelMap{};
}

TEST(SlideRule, PassesItemsAndTillsInOrderAndStopsBeforeTheWall) {
    const scenes::LevelMap level = Read({.rows = {"#########",  //
                                                  "#SA.tB.T#",  //
                                                  "#########"}});
    const LevelSolver solver(level);
    const Slide slide = SlideRule::Run(solver.Grid(), solver.Start(), InputDirection::SE);
    ASSERT_EQ(slide.passed.size(), 6u);
    EXPECT_EQ(slide.stop, slide.passed.back());
    const std::vector<std::pair<size_t, SlideThing>> expected = {{0, {SlideThing::Kind::Item, 0}},
                                                                 {2, {SlideThing::Kind::Till, 0}},
                                                                 {3, {SlideThing::Kind::Item, 1}},
                                                                 {5, {SlideThing::Kind::Till, 1}}};
    ASSERT_EQ(slide.touched.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(slide.touched[i].step, expected[i].first) << i;
        EXPECT_EQ(slide.touched[i].thing, expected[i].second) << i;
    }
    // Into the wall: no step, the shopper stays.
    const Slide stuck = SlideRule::Run(solver.Grid(), solver.Start(), InputDirection::NW);
    EXPECT_FALSE(stuck.Moved());
    EXPECT_EQ(stuck.stop, solver.Start());
}

TEST(SlideRule, ABlockingCellStopsTheSlideInFrontOfIt) {
    Assets::Scripts::Character::SlideMap grid;
    for (int32_t x = 0; x < 5; ++x) {
        grid.AddWalkable({x, 0, 0});
    }
    grid.AddBlocking({3, 0, 0});
    const Slide slide = SlideRule::Run(grid, {0, 0, 0}, InputDirection::NE);
    EXPECT_EQ(slide.passed, (std::vector<engine::Vector3Int>{{1, 0, 0}, {2, 0, 0}}));
    EXPECT_FALSE(SlideRule::Step(grid, {0, 0, 0}, static_cast<InputDirection>(7)));
}

std::string Moves(const std::vector<InputDirection>& moves) {
    std::string text;
    for (const InputDirection move : moves) {
        text += std::string(text.empty() ? "" : ",") + ToString(move);
    }
    return text;
}

struct SolveCase {
    const char* name;
    std::vector<std::string> rows;
    const char* solution;  // empty: cannot be won
};

class FewestMoves : public testing::TestWithParam<SolveCase> {};

TEST_P(FewestMoves, FollowTheSlideRuleAndTheTills) {
    const auto moves = LevelSolver(Read({.rows = GetParam().rows})).FewestMoves();
    if (*GetParam().solution == '\0') {
        EXPECT_FALSE(moves) << Moves(*moves);
    } else {
        ASSERT_TRUE(moves);
        EXPECT_EQ(Moves(*moves), GetParam().solution);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, FewestMoves,
    testing::Values(
        // One swipe passes both items and then the open till: it wins mid-slide.
        SolveCase{"OneSlidePassesItems", {"#########", "#SA.B.T.#", "#########"}, "SE"},
        // Passing the open till before the last item wins nothing; coming back does.
        SolveCase{"TillBeforeTheItem", {"#######", "#S.T.A#", "#######"}, "SE,NW"},
        // An item under the shopper's feet is held from the start, as in the game.
        SolveCase{"OnlyItemAtTheStart", {"#####", "#@..#", "#.###", "#T###", "#####"}, "SW"},
        // A closed till never wins.
        SolveCase{"ClosedTill", {"#####", "#SAt#", "#.###", "#T###", "#####"}, "SE,NW,SW"},
        // The item lies on a floor island the shopper cannot reach.
        SolveCase{"ItemOutOfReach", {"########", "#S.T#A.#", "########"}, ""},
        // The shopper can never stop next to the till's column to turn into it.
        SolveCase{"NoPlaceToTurn", {"######", "#SA..#", "###T##", "######"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    Plan plan;
    const char* line;   // the printed line, empty when nothing wins
    const char* fault;  // part of the only fault, empty when the level passes
};

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, PrintTheFewestMovesAndNameLevelAndCheckOnFailure) {
    const levelcheck::LevelReport report = LevelChecker::Check(Read(GetParam().plan));
    EXPECT_EQ(report.Line(), GetParam().line);
    if (*GetParam().fault == '\0') {
        EXPECT_TRUE(report.Passed()) << report.faults.front();
        return;
    }
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_EQ(report.faults[0].rfind(GetParam().plan.levelId + ": ", 0), 0u) << report.faults[0];
    EXPECT_NE(report.faults[0].find(GetParam().fault), std::string::npos) << report.faults[0];
}

// SE past the item to the corner, SW down the side, NW along the front into the till.
const std::vector<std::string> kThreeMoves = {"#####", "#SA.#", "###.#", "#T..#", "#####"};

INSTANTIATE_TEST_SUITE_P(
    Plans, Checks,
    testing::Values(
        CheckCase{"ThreeStarsReachable",
                  {.rows = kThreeMoves, .threeStarCount = 3},
                  "MoveCountLevel1: fewest=3 solution=SE,SW,NW",
                  ""},
        CheckCase{"ThreeStarCountTooLow",
                  {.rows = kThreeMoves, .threeStarCount = 2},
                  "MoveCountLevel1: fewest=3 solution=SE,SW,NW",
                  "threeStarCount 2 is below the fewest moves that win, 3"},
        // A timer level has no move count to check.
        CheckCase{"TimerLevelIgnoresMoveCounts",
                  {.levelId = "TimerLevel4",
                   .gameMode = "Timer",
                   .rows = kThreeMoves,
                   .threeStarCount = 1},
                  "TimerLevel4: fewest=3 solution=SE,SW,NW",
                  ""},
        CheckCase{"Unwinnable",
                  {.levelId = "MoveCountLevel7", .rows = {"########", "#S.T#A.#", "########"}},
                  "",
                  "cannot be won"},
        CheckCase{"ListTooLong",
                  {.rows = {"##########", "#SAABBCCT#", "##########"}, .threeStarCount = 1},
                  "MoveCountLevel1: fewest=1 solution=SE",
                  "holds 6 items; the shopping list shows at most 5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCheck, AMapTheReaderRefusesIsOneFaultNamingTheFile) {
    const levelcheck::LevelReport report = LevelChecker::CheckFile("no/such/TimerLevel9.tmj");
    EXPECT_TRUE(report.Line().empty());
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].find("TimerLevel9.tmj"), std::string::npos) << report.faults[0];
}

}  // namespace
