/*
 * Feeds numbers at and past the edge of their range to the readers of maps, string placeholders,
 * replays and level properties. The helpers splice JSON together as text, so a value such as 1e300
 * reaches a parser exactly as written. The readers report refusals in two ways, which the tests
 * follow: ParseMap throws a TiledError, while ParseReplay and FromMap return a result with an
 * empty value and an error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/localization/LocalizeStringEvent.h"
#include "engine/tiled/TiledError.h"
#include "engine/tiled/TiledLoader.h"
#include "scenes/LevelMap.h"
#include "scenes/Replay.h"

namespace hardening {
namespace {

// A map around one layer or object; `layer` is spliced in as JSON.
std::string MapWith(const std::string& layer, const std::string& size = "4, \"height\": 3") {
    // `size` starts with the width's value and runs on into the height, so one argument sets both:
    // the default gives a map 4 wide and 3 high.
    return R"({"orientation": "isometric", "width": )" + size +
           R"(, "tilewidth": 64, "tileheight": 32, "infinite": true, "layers": [)" + layer + "]}";
}

// The position is taken as text so that it can hold numbers no int could. The data gets one entry
// for each cell of the row: a width of 2 gives "1, 1".
std::string Chunk(const std::string& x, const std::string& y, int width = 1) {
    std::string data;
    for (int i = 0; i < width; ++i) {
        data += i == 0 ? "1" : ", 1";
    }
    return R"({"x": )" + x + R"(, "y": )" + y + R"(, "width": )" + std::to_string(width) +
           R"(, "height": 1, "data": [)" + data + "]}";
}

std::string ChunkLayer(const std::string& chunks) {
    return R"({"name": "floor", "type": "tilelayer", "chunks": [)" + chunks + "]}";
}

std::string ObjectLayer(const std::string& object) {
    return R"({"name": "things", "type": "objectgroup", "objects": [)" + object + "]}";
}

// Numbers a map may hold that used to overflow an index, a float or an int.
TEST(MapNumbers, ValuesPastTheirRangesAreRefusedWithThePlaceAndTheLimit) {
    struct Case {
        const char* name;
        std::string map;
        const char* expected;
    };
    // Some rows break a limit only in combination. Chunks at -16000 and 16000 each lie within
    // 16384, but together span 32001 cells; those at (0, -9000) and (9000, 9000) would need a
    // layer of 9001 by 18001, about 162 million tiles. The polygon point at -1e39 is an ordinary
    // double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"chunks at both ends of int",
         MapWith(ChunkLayer(Chunk("-2147483648", "0") + ", " + Chunk("2147483647", "0"))),
         "chunk 0: \"x\" lies beyond 16384 cells"},
        {"chunk at the top of int", MapWith(ChunkLayer(Chunk("2147483647", "0"))),
         "chunk 0: \"x\" lies beyond"},
        {"chunks far apart", MapWith(ChunkLayer(Chunk("-16000", "0") + ", " + Chunk("16000", "0"))),
         "more than 16384 cells across"},
        {"chunks spread into a huge layer",
         MapWith(ChunkLayer(Chunk("0", "-9000") + ", " + Chunk("9000", "9000"))), "4194304 tiles"},
        {"map too large", MapWith("", "100000, \"height\": 100000"), "map size: more than"},
        {"object far away", MapWith(ObjectLayer(R"({"id": 1, "x": 1e300, "y": 0})")),
         "object 1: \"x\" lies beyond 16777216"},
        {"object id past float", MapWith(ObjectLayer(R"({"id": 1e300, "x": 0, "y": 0})")),
         "\"id\" lies beyond"},
        {"polygon point far away",
         MapWith(ObjectLayer(R"({"id": 2, "x": 0, "y": 0, "polygon": [{"x": -1e39, "y": 0}]})")),
         "object 2: \"x\" lies beyond"},
        {"whole-number property past 2^53",
         MapWith(ObjectLayer(
             R"({"id": 3, "x": 0, "y": 0, "properties": [{"name": "n", "type": "int", "value": 1e300}]})")),
         "property 'n': a whole number beyond 2^53"},
        {"huge tile size",
         R"({"orientation": "isometric", "width": 1, "height": 1, "tilewidth": 2147483647,
             "tileheight": 32, "layers": []})",
         "at most 4096 pixels"},
    };
    for (const Case& c : cases) {
        try {
            engine::TiledLoader::ParseMap(c.map, "levels/Numbers.tmj");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const engine::TiledError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("levels/Numbers.tmj: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
        }
    }
}

// The merged layer is the smallest rectangle around both chunks, with its origin at their lowest x
// and y. Columns run from -16000 to 100, so the width is 100 + 16000 + 1 = 16101; rows run from -3
// to 4, so the height is 4 + 3 + 1 = 8.
TEST(MapNumbers, NegativeChunksWithinTheLimitsStillMerge) {
    const engine::TiledMap map = engine::TiledLoader::ParseMap(
        MapWith(ChunkLayer(Chunk("-16000", "-3", 2) + ", " + Chunk("100", "4"))),
        "levels/Numbers.tmj");
    const engine::TiledLayer& layer = map.layers.at(0);
    EXPECT_EQ(layer.x, -16000);
    EXPECT_EQ(layer.y, -3);
    EXPECT_EQ(layer.width, 16101);
    EXPECT_EQ(layer.height, 8);
    EXPECT_EQ(layer.data.front(), 1u);
    EXPECT_EQ(layer.data.back(), 1u);
}

TEST(StringPlaceholders, NumbersTooLargeForAnIndexStayAsWritten) {
    const std::vector<std::string> arguments = {"a", "b"};
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // 18446744073709551616 is 2^64 and would wrap to 0 in 64 bits, giving "a"; one less still fits
    // but lies far past the two arguments. A sign or a hex prefix makes the text no index, and a
    // brace that is never closed stays as it is.
    const Case cases[] = {
        {"{99999999999999999999999}", "{99999999999999999999999}"},
        {"{18446744073709551616} {1}", "{18446744073709551616} b"},
        {"{18446744073709551615}", "{18446744073709551615}"},
        {"{-1}{+0}{0x1}", "{-1}{+0}{0x1}"},
        {"{0}{", "a{"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LocalizeStringEvent::Format(c.pattern, arguments), c.expected)
            << c.pattern;
    }
}

// `fields` lands in the middle of the object, so it must be a list of members with no comma at
// either end.
std::string ReplayWith(const std::string& fields, const std::string& inputs = "[]") {
    return R"({"format": "plenkor-replay", "version": 1, "scene": "TimerLevel1", )" + fields +
           R"(, "inputs": )" + inputs + "}";
}

// Each of these once made a replay run for ever or overflowed a number.
TEST(ReplayNumbers, ValuesPastTheirLimitsAreRefused) {
    const std::string kFine = R"("fixedStep": 0.016, "seed": 1, "frames": 10)";
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // The two big frame counts get different messages: 9223372036854775807 is the top of int64 and
    // merely above 432000, while 18446744073709551615 does not fit int64 at all. The screen width
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits before its check. An input at
    // the last int64 frame with a repeat of 2 would end one frame past the type's range.
    const Case cases[] = {
        {"tiny step", ReplayWith(R"("fixedStep": 1e-30, "seed": 1, "frames": 10)"),
         "\"fixedStep\" is too short (the limit is 1/1000 s)"},
        {"huge frame count",
         ReplayWith(R"("fixedStep": 0.016, "seed": 1, "frames": 9223372036854775807)"),
         "\"frames\" is too large (the limit is 432000)"},
        {"frames past int64",
         ReplayWith(R"("fixedStep": 0.016, "seed": 1, "frames": 18446744073709551615)"),
         "\"frames\" must be a whole number"},
        {"seed past 32 bits", ReplayWith(R"("fixedStep": 0.016, "seed": 4294967296, "frames": 1)"),
         "\"seed\" must fit 32 bits"},
        {"screen past int", ReplayWith(kFine + R"(, "screen": [4294967297, 720])"),
         "\"screen\" must be [width"},
        {"input frame at the end of int64",
         ReplayWith(kFine, R"([{"frame": 9223372036854775807, "direction": "NE", "repeat": 2}])"),
         "input 0: \"frame\" or \"repeat\" is too large"},
        {"touch far off the screen",
         ReplayWith(kFine, R"([{"frame": 1, "touch": [[0, 0], [1e39, 0]]}])"),
         "every touch point must be [x, y], each within 16384"},
        {"nested inputs", ReplayWith(kFine, std::string(5000, '[') + std::string(5000, ']')),
         "nested more than 64 deep"},
        {"event far off the screen",
         R"({"format": "plenkor-replay", "version": 2, "scene": "TimerLevel1", )" + kFine +
             R"(, "events": [{"frame": 1, "event": "mouseMove", "at": [0, -1e39]}]})",
         "event 0: \"at\" must be [x, y], each within 16384"},
        {"event at the end of time",
         R"({"format": "plenkor-replay", "version": 2, "scene": "TimerLevel1", )" + kFine +
             R"(, "events": [{"frame": 9223372036854775807, "event": "mouseMove", "at": [0, 0]}]})",
         "event 0: \"frame\" is too large"},
    };
    for (const Case& c : cases) {
        const scenes::ReplayReadResult read = scenes::ParseReplay(c.text, "bad.replay.json");
        EXPECT_FALSE(read.replay) << c.name;
        EXPECT_NE(read.error.find("bad.replay.json: "), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.expected), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(ReplayNumbers, ValuesAtTheirLimitsAreRead) {
    const scenes::ReplayReadResult read =
        scenes::ParseReplay(ReplayWith(R"("fixedStep": 0.001, "seed": 4294967295, "frames": 432000,
                      "screen": [16384, 16384])",
                                       R"([{"frame": 432000, "direction": "SW", "repeat": 432000},
                       {"frame": 432000, "touch": [[-16384, 16384], [0, 0]]}])"),
                            "edge.replay.json");
    ASSERT_TRUE(read.replay) << read.error;
    // The first input covers its own frame and the repeats after it: 432000 + 432000 - 1 = 863999.
    // That lies beyond the replay's 432000 frames and is still read.
    EXPECT_EQ(read.replay->LastInputFrame(), 863999);
}

}  // namespace
}  // namespace hardening

namespace hardening {
namespace {

// A star time of billions of minutes overflowed the sum of minutes and seconds.
TEST(MapNumbers, LevelPropertiesPastTheirRangeAreFaultsOfTheLevel) {
    const std::string shipped =
        std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/levels/TimerLevel1.tmj";
    engine::TiledMap map = engine::TiledLoader::LoadMap(shipped);
    const std::string kMinutes = "\"name\": \"threeStarMinutes\", \"type\": \"int\", \"value\": ";
    for (const char* value : {"3000000000", "-1e15", "1000001"}) {
        std::string text = R"({"orientation": "isometric", "width": 1, "height": 1,
            "tilewidth": 64, "tileheight": 32, "layers": [], "properties": [{)" +
                           kMinutes + value + "}]}";
        // ParseMap lets all three values through, as they are smaller than 2^53 in size. The limit
        // on minutes is checked later, by FromMap, and 1000001 is just one past it.
        map.properties = engine::TiledLoader::ParseMap(text, shipped).properties;
        const scenes::LevelMapResult level = scenes::LevelMapReader::FromMap(map, "TimerLevel1");
        EXPECT_FALSE(level.level) << value;
        EXPECT_NE(level.error.find("\"threeStarMinutes\" lies beyond 1000000 (the limit)"),
                  std::string::npos)
            << level.error;
    }
}

}  // namespace
}  // namespace hardening
