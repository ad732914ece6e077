/*
 * Checks the replay text format in both directions: Replay values are written and read back, and
 * ParseReplay is given hand-written and broken texts. A read gives either a replay or an error
 * text, so the tests check the replay before using it and print the error if it is absent. Version
 * 1 texts here carry a list of inputs, version 2 texts a list of raw events. The refusals are rows
 * of one table, all run through the same test.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "scenes/Replay.h"

namespace {

using scenes::ParseReplay;
using scenes::Replay;
using scenes::ReplayInput;

TEST(ReplayFormat, RoundTripsEveryField) {
    Replay replay;
    replay.scene = "MoveCountLevel3";
    // 1/60 has no exact binary or decimal form, so the exact comparison below shows that the text
    // keeps enough digits to restore the same float.
    replay.fixedStep = 1.0f / 60.0f;
    replay.seed = 42;
    replay.screenWidth = 800;
    replay.screenHeight = 600;
    replay.frames = 900;
    // The values are frame, direction, repeat count and touch path. The first two inputs are
    // swipes by direction; the third has no direction and gives the finger's points instead, as an
    // input has one or the other.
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
    // A touch path uses one frame for each point: three points from frame 400 fall on 400, 401 and
    // 402.
    EXPECT_EQ(back.LastInputFrame(), 402);
}

TEST(ReplayFormat, RoundTripsEveryKindOfRecordedEvent) {
    using Kind = engine::Input::EventKind;
    using Event = engine::Input::InputEvent;
    // An event keeps its key code in the same integer that holds the button of a mouse event or
    // the finger of a touch, so the enum has to be cast.
    const auto key = [](engine::KeyCode code) { return static_cast<int32_t>(code); };
    Replay replay;
    replay.scene = "TimerLevel2";
    replay.frames = 50;
    // Each row is a frame, an event, and a screen width and height. The size is used only where
    // the event is empty, as at frame 5, where the screen becomes 1920 by 1080. Rows can share a
    // frame, and their order within it must survive. The touch at frame 0 also names the mouse as
    // its source, and coordinates such as 0.1 must come back as exactly the same floats.
    replay.events = {
        {0, Event{Kind::MouseMove, 0, {640.25f, 30.5f}}, 0, 0},
        {0, Event{Kind::MouseDown, 0, {}}, 0, 0},
        {0, Event{Kind::TouchBegin, 0, {640.25f, 30.5f}, engine::TouchSource::Mouse}, 0, 0},
        {1, Event{Kind::MouseUp, 0, {}}, 0, 0},
        {1, Event{Kind::TouchEnd, 0, {641, 31}}, 0, 0},
        {2, Event{Kind::TouchBegin, 1, {10, 20}}, 0, 0},
        {3, Event{Kind::TouchMove, 1, {0.1f, 1e-3f}}, 0, 0},
        {4, Event{Kind::TouchCancel, 1, {}}, 0, 0},
        {5, std::nullopt, 1920, 1080},
        {6, Event{Kind::KeyDown, key(engine::KeyCode::Escape), {}}, 0, 0},
        {7, Event{Kind::KeyUp, key(engine::KeyCode::Escape), {}}, 0, 0},
        {8, Event{Kind::KeyDown, key(engine::KeyCode::Alpha7), {}}, 0, 0},
        {9, Event{Kind::MouseDown, 2, {}}, 0, 0},
    };
    const std::string text = scenes::SerializeReplay(replay);
    const auto read = ParseReplay(text, "r.json");
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->events, replay.events) << text;
    EXPECT_TRUE(read.replay->inputs.empty());
    // There are no inputs here, so the last frame has to come from the events.
    EXPECT_EQ(read.replay->LastInputFrame(), 9);
    // With names in the file, a recording does not depend on the numeric values of KeyCode.
    EXPECT_NE(text.find(R"("key": "Escape")"), std::string::npos) << "keys are named";
}

// The text gives no screen size and no repeat count, so the height falls back to 720 and the
// repeat to 1. The direction "SW" is read as 2.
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

// A text that must be refused and a part of the message expected for it. The fragment should be
// specific enough to tell this fault from the others.
struct BadReplay {
    std::string text;
    std::string fragment;
};

class ReplayFormatRefuses : public testing::TestWithParam<BadReplay> {};

TEST_P(ReplayFormatRefuses, NamingTheFileAndTheFault) {
    const auto read = ParseReplay(GetParam().text, "bad.json");
    EXPECT_FALSE(read.replay);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the file's name.
    EXPECT_EQ(read.error.rfind("bad.json: ", 0), 0u) << read.error;
    EXPECT_NE(read.error.find(GetParam().fragment), std::string::npos) << read.error;
}

// Both heads end after a comma with the object still open, so a row adds its list and the closing
// brace. Their own fields are valid, which leaves the row's list as the only fault.
constexpr const char* kHead = R"({"format": "plenkor-replay", "version": 1, "scene": "TimerLevel1",
    "fixedStep": 0.0166, "seed": 1, "frames": 10, )";
constexpr const char* kHead2 = R"({"format": "plenkor-replay", "version": 2, "scene": "TimerLevel1",
    "fixedStep": 0.0166, "seed": 1, "frames": 10, )";

// Some rows depend on the order of the checks: the text with version 9 also has no scene, yet the
// version must be reported. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; the
// finger 4294967296 would become 0 in the same way. Going back a frame is refused, while events
// that share a frame are accepted in the round trip above.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFormatRefuses,
    testing::Values(
        BadReplay{"", "not valid JSON"}, BadReplay{"{\"format\": 1", "not valid JSON"},
        BadReplay{"[]", "not a replay"},
        BadReplay{R"({"format": "plenkor-replay", "version": 9})", "unsupported replay version"},
        // Versions that are no whole number in range (a huge float made the
        // conversion undefined; a huge integer wrapped round to a valid one).
        BadReplay{R"({"format": "plenkor-replay", "version": 6.6e85})",
                  "unsupported replay version"},
        BadReplay{R"({"format": "plenkor-replay", "version": 1.5})", "unsupported replay version"},
        BadReplay{R"({"format": "plenkor-replay", "version": 4294967297})",
                  "unsupported replay version"},
        BadReplay{R"({"format": "plenkor-replay", "version": "1"})", "unsupported replay version"},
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
                  "\"fixedStep\""},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 1, "event": "wave"}]})",
                  "event 0: unknown \"event\""},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 1, "event": "keyDown",
                    "key": "Meta"}]})",
                  "unknown \"key\""},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 1, "event": "touchMove",
                    "finger": 0}]})",
                  "has no \"at\""},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 1, "event": "touchEnd",
                    "finger": 4294967296, "at": [1, 2]}]})",
                  "\"finger\" must be below"},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 1, "event": "mouseUp",
                    "button": 3}]})",
                  "\"button\" must be 0, 1 or 2"},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 1, "event": "screen",
                    "size": [1280, 100000]}]})",
                  "\"size\" must be [width, height]"},
        BadReplay{std::string(kHead2) + R"("events": [{"frame": 3, "event": "mouseUp",
                    "button": 0}, {"frame": 2, "event": "mouseUp", "button": 0}]})",
                  "event 1 comes before"}));

TEST(ReplayFormat, MissingFileIsNamed) {
    // A file that cannot be read is reported like a parse fault, with no replay and an error that
    // names the path.
    const auto read = scenes::ReadReplayFile("no/such/replay.json");
    EXPECT_FALSE(read.replay);
    EXPECT_NE(read.error.find("no/such/replay.json"), std::string::npos);
}

}  // namespace
