#include <gtest/gtest.h>

#include "scenes/Replay.h"

namespace {

using scenes::ParseReplay;
using scenes::Replay;
using scenes::ReplayInput;

TEST(ReplayFormat, RoundTripsEveryField) {
    Replay replay;
    replay.scene = "MoveCountLevel3";
    replay.fixedStep = 1.0f / 60.0f;
    replay.seed = 42;
    replay.screenWidth = 800;
    replay.screenHeight = 600;
    replay.frames = 900;
    replay.inputs.push_back({120, 2, 1, {}});
    replay.inputs.push_back({130, 0, 12, {}});
    replay.inputs.push_back({400, std::nullopt, 1, {{10, 20}, {60, 80}, {120, 150.5f}}});

    const auto read = ParseReplay(scenes::SerializeReplay(replay), "r.json");
    ASSERT_TRUE(read.replay) << read.error;
    const Replay& back = *read.replay;
    EXPECT_EQ(back.scene, "MoveCountLevel3");
    EXPECT_EQ(back.fixedStep, replay.fixedStep);
    EXPECT_EQ(back.seed, 42u);
    EXPECT_EQ(back.screenWidth, 800);
    EXPECT_EQ(back.screenHeight, 600);
    EXPECT_EQ(back.frames, 900);
    ASSERT_EQ(back.inputs.size(), 3u);
    EXPECT_EQ(back.inputs[0].direction, 2);
    EXPECT_EQ(back.inputs[1].repeat, 12);
    EXPECT_FALSE(back.inputs[2].direction);
    ASSERT_EQ(back.inputs[2].touchPath.size(), 3u);
    EXPECT_EQ(back.inputs[2].touchPath[2].y, 150.5f);
    EXPECT_EQ(back.LastInputFrame(), 402);
}

TEST(ReplayFormat, ReadsAHandWrittenFileWithDefaults) {
    const auto read = ParseReplay(R"({"format": "plenkor-replay", "version": 1,
        "scene": "TimerLevel1", "fixedStep": 0.02, "seed": 1, "frames": 10,
        "inputs": [{"frame": 3, "direction": "SW"}]})",
                                  "hand.json");
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->screenHeight, 720);
    EXPECT_EQ(read.replay->inputs[0].direction, 2);
    EXPECT_EQ(read.replay->inputs[0].repeat, 1);
}

struct BadReplay {
    std::string text;
    std::string fragment;
};

class ReplayFormatRefuses : public testing::TestWithParam<BadReplay> {};

TEST_P(ReplayFormatRefuses, NamingTheFileAndTheFault) {
    const auto read = ParseReplay(GetParam().text, "bad.json");
    EXPECT_FALSE(read.replay);
    EXPECT_EQ(read.error.rfind("bad.json: ", 0), 0u) << read.error;
    EXPECT_NE(read.error.find(GetParam().fragment), std::string::npos) << read.error;
}

constexpr const char* kHead = R"({"format": "plenkor-replay", "version": 1, "scene": "TimerLevel1",
    "fixedStep": 0.0166, "seed": 1, "frames": 10, )";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFormatRefuses,
    testing::Values(
        BadReplay{"", "not valid JSON"}, BadReplay{"{\"format\": 1", "not valid JSON"},
        BadReplay{"[]", "not a replay"},
        BadReplay{R"({"format": "plenkor-replay", "version": 9})", "unsupported replay version"},
        BadReplay{R"({"format": "plenkor-replay", "version": 1, "fixedStep": 0.1})",
                  "has no \"scene\""},
        BadReplay{std::string(kHead) + R"("inputs": {}})", "\"inputs\" must be a list"},
        BadReplay{std::string(kHead) + R"("inputs": [{"frame": -1, "direction": "NE"}]})",
                  "input 0: \"frame\""},
        BadReplay{std::string(kHead) + R"("inputs": [{"frame": 1, "direction": "N"}]})",
                  "NE, SE, SW or NW"},
        BadReplay{std::string(kHead) + R"("inputs": [{"frame": 1}]})", "exactly one of"},
        BadReplay{std::string(kHead) + R"("inputs": [{"frame": 1, "touch": [[1, 2]]}]})",
                  "at least two"},
        BadReplay{
            std::string(kHead) +
                R"("inputs": [{"frame": 5, "direction": "NE"}, {"frame": 4, "direction": "NE"}]})",
            "comes before"},
        BadReplay{R"({"format": "plenkor-replay", "version": 1, "scene": "T", "fixedStep": 0,
                    "seed": 1, "frames": 1, "inputs": []})",
                  "\"fixedStep\""}));

TEST(ReplayFormat, MissingFileIsNamed) {
    const auto read = scenes::ReadReplayFile("no/such/replay.json");
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("no/such/replay.json"), std::string::npos);
}

}  // namespace
