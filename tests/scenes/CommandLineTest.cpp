/*
 * Passes argument lists straight to ParseCommandLine and checks the options or the error message
 * that comes back. Accepted command lines have tests of their own, while refused ones are rows of
 * a parameterized suite, so each bad line is reported as a separate test. The lists hold only the
 * arguments, without a program name in front.
 */
#include "scenes/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using scenes::ParseCommandLine;

TEST(CommandLine, NoArgumentsStartsTheInitialSceneInAWindow) {
    const auto result = ParseCommandLine(std::vector<std::string>{});
    // The streamed error text shows the parser's own explanation when a line that should be
    // accepted is refused.
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.options.scene, "InitialScene");
    EXPECT_FALSE(result.options.headless);
    EXPECT_TRUE(result.options.contentDir.empty());
}

TEST(CommandLine, ReadsValuesInBothSpellings) {
    // Both "--name=value" and "--name value" are mixed in one call. The second form uses up the
    // following argument, so a slip there would shift everything after it.
    const auto result =
        ParseCommandLine({"--scene=MoveCountLevel2", "--content", "/c", "--data-dir=/d", "--frames",
                          "120", "--screenshot", "x.png", "--seed=7", "--size=720x1280"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.options.scene, "MoveCountLevel2");
    EXPECT_TRUE(result.options.sceneGiven);
    EXPECT_EQ(result.options.contentDir, "/c");
    EXPECT_EQ(result.options.dataDir, "/d");
    EXPECT_EQ(result.options.frames, 120);
    EXPECT_EQ(result.options.screenshot, "x.png");
    EXPECT_EQ(result.options.seed, 7u);
    ASSERT_TRUE(result.options.size);
    EXPECT_EQ(result.options.size->width, 720);
    EXPECT_EQ(result.options.size->height, 1280);
}

TEST(CommandLine, ReplayAndPlayMoves) {
    auto replay = ParseCommandLine({"--headless", "--replay", "a.json", "--data-dir", "d"});
    ASSERT_TRUE(replay.Ok()) << replay.error;
    EXPECT_TRUE(replay.options.headless);
    EXPECT_EQ(replay.options.replay, "a.json");
    // The frame rate stays unset when it is not asked for, so later code can tell "not given" from
    // a chosen value such as the 30 below.
    EXPECT_FALSE(replay.options.fps);
    auto atThirty = ParseCommandLine({"--headless", "--replay", "a.json", "--fps", "30"});
    ASSERT_TRUE(atThirty.Ok()) << atThirty.error;
    EXPECT_EQ(atThirty.options.fps, 30);

    // The doubled comma leaves an empty item, which is skipped: "NE,SE,,NW" gives three moves, not
    // four.
    auto moves = ParseCommandLine({"--headless", "--play-moves", "NE,SE,,NW", "--record", "r"});
    ASSERT_TRUE(moves.Ok()) << moves.error;
    EXPECT_EQ(moves.options.playMoves, (std::vector<std::string>{"NE", "SE", "NW"}));
    EXPECT_EQ(moves.options.record, "r");
}

// The fragment is only part of the expected message, so the wording around it may change without
// breaking the row.
struct RefusedCase {
    std::vector<std::string> arguments;
    std::string errorFragment;
};

class CommandLineRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(CommandLineRefuses, WithAMessageNamingTheFault) {
    const auto result = ParseCommandLine(GetParam().arguments);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(GetParam().errorFragment), std::string::npos) << result.error;
}

// Several rows sit at an edge. Frame rates 9 and 1001 fall just outside 10 to 1000, "12x" shows
// that a leading number is not enough, and "--scene=" counts as having no value. In "--seed -1"
// the "-1" is taken as the value, so the complaint is about the number and not about an unknown
// option. Other rows hold options that are valid singly but not in that combination, such as
// --replay without --headless.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        RefusedCase{{"--sceen", "X"}, "unknown option \"--sceen\""},
        RefusedCase{{"--scene"}, "--scene needs a value"},
        RefusedCase{{"--scene="}, "--scene needs a value"},
        RefusedCase{{"--frames", "0"}, "--frames needs a whole number"},
        RefusedCase{{"--frames", "12x"}, "--frames needs a whole number"},
        RefusedCase{{"--seed", "-1"}, "--seed needs a whole number"},
        RefusedCase{{"--headless=yes"}, "--headless takes no value"},
        RefusedCase{{"--replay", "a.json"}, "add --headless"},
        RefusedCase{{"--headless"}, "--headless needs something to do"},
        RefusedCase{{"--headless", "--replay", "a", "--scene", "B"}, "leave out"},
        RefusedCase{{"--headless", "--replay", "a", "--record", "b"}, "together"},
        RefusedCase{{"--play-moves", "NE,N"}, "not \"N\""},
        RefusedCase{{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
        RefusedCase{{"--size", "639x360"}, "not \"639x360\""},
        RefusedCase{{"--size", "640x359"}, "--size needs WIDTHxHEIGHT"},
        RefusedCase{{"--size", "800x600x2"}, "--size needs WIDTHxHEIGHT"},
        RefusedCase{{"--size", "7681x720"}, "--size needs WIDTHxHEIGHT"},
        RefusedCase{{"--watch"}, "--watch needs the level to follow"},
        RefusedCase{{"--watch", "--scene", "TimerLevel1", "--frames", "9", "--screenshot", "a.png"},
                    "leave out --replay, --screenshot"},
        RefusedCase{{"--headless", "--replay", "a", "--fps", "9"}, "from 10 to 1000"},
        RefusedCase{{"--headless", "--replay", "a", "--fps", "1001"}, "from 10 to 1000"},
        RefusedCase{{"--headless", "--frames", "5", "--fps", "30"}, "add --replay"}));

// Replay without --headless is refused in the table above, yet here the line is accepted although
// --help comes last. Help therefore has to be settled before the combination checks can fail the
// line.
TEST(CommandLine, HelpWinsOverEverythingElse) {
    const auto result = ParseCommandLine({"--replay", "x", "--help"});
    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(result.options.help);
    EXPECT_NE(scenes::CommandLineUsage().find("--replay FILE"), std::string::npos);
}

// --headless with nothing to do is an error by itself, but asking for the version overrides that.
TEST(CommandLine, VersionIsAnsweredWhateverElseIsAsked) {
    const auto result = ParseCommandLine({"--headless", "--version"});
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.options.version);
    // Precedence does not excuse a malformed flag: --version takes no value, so giving it one is
    // still refused.
    EXPECT_FALSE(ParseCommandLine({"--version=2"}).Ok());
}

}  // namespace
