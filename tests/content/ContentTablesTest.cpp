// Checks the generated art and sound tables against the files they name and the names the game
// plays, so a missing picture, a misspelt animation state or a sound in the wrong format is
// caught here rather than as a blank sprite or a silent level.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level/Tilemaps/ThemeTileData.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = PLENKOR_DEFAULT_CONTENT_DIR;

// Binary mode matters because WAV files are read through here too, and their bytes must arrive
// unchanged. A file that cannot be opened gives an empty string rather than an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Malformed or empty text makes parse throw, and at() throws likewise on a missing key. GoogleTest
// reports either exception as a failure of the running test, so the callers need no handling of
// their own.
json ReadJson(const fs::path& path) {
    return json::parse(ReadText(path));
}

struct SvgSize {
    double width = 0;
    double height = 0;
};

// The value of attribute `name` in the first `<svg ...>` tag, as a number. (std::regex is avoided:
// GCC 12 warns inside it under the sanitizer build.)
std::optional<double> SvgAttribute(const std::string& text, const std::string& name) {
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos)
        return std::nullopt;
    // If the tag is never closed, close is npos and the substr below simply runs to the end of the
    // text.
    const std::size_t close = text.find('>', open);
    const std::string tag = text.substr(open, close - open);
    // The leading space keeps a search for width from matching stroke-width. The attribute must
    // therefore follow a space and use double quotes to be found.
    const std::string key = " " + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t start = at + key.size();
    const std::size_t end = tag.find('"', start);
    if (end == std::string::npos)
        return std::nullopt;
    try {
        // stod reads the leading number and ignores what follows, so "64px" gives 64. It throws
        // when there is no number or it is out of range, which becomes "no value" here.
        return std::stod(tag.substr(start, end - start));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Both attributes are required: a picture that has only a viewBox counts as having no size.
std::optional<SvgSize> ReadSvgSize(const std::string& text) {
    const auto w = SvgAttribute(text, "width");
    const auto h = SvgAttribute(text, "height");
    if (!w || !h)
        return std::nullopt;
    return SvgSize{*w, *h};
}

// The tilesets must give every slot the game re-themes, in the same order.
constexpr const auto& kSlots = Assets::Scripts::Tilemaps::ThemeTileData::SlotNames;

// Each name is both the stem of a tileset file and the ending of a SwingingAisle_ sprite set
// below, so a new look needs both.
const std::vector<std::string> kLooks = {"VuzizSupermarket", "ZerovuSupermarket",
                                         "VazadoSupermarket"};

// In the order of their values.
const std::vector<std::string> kSoundIds = {
    "ThemeSong",   "LevelIntro",    "TillBelp",        "InStoreMusic",
    "LevelFailed", "LevelComplete", "TillUnavailable", "NotAllItemsCollected",
    "Thief",       "TextMessage",   "ItemSpawn",       "PotentialItemSpawn",
    "Seagull",     "TheEndSong",    "PrizeUnlocked"};

TEST(Tilesets, EveryLookHasEverySlotInOrderWithItsPicture) {
    for (const auto& look : kLooks) {
        SCOPED_TRACE(look);
        const fs::path file = kContent / "tilesets" / (look + ".tsj");
        // An ASSERT leaves the whole test, so one missing tileset also ends the check of the looks
        // after it.
        ASSERT_TRUE(fs::exists(file));
        const json tileset = ReadJson(file);
        EXPECT_EQ(tileset.at("type"), "tileset");
        EXPECT_EQ(tileset.at("columns"), 0) << "an image collection has no columns";
        const json& tiles = tileset.at("tiles");
        // The sizes must match before the loop starts, because the tile index is also used to
        // index kSlots.
        ASSERT_EQ(tiles.size(), kSlots.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const json& tile = tiles[i];
            SCOPED_TRACE(kSlots[i]);
            // A tile's id equals its position, so id, position and slot name all have to agree;
            // swapping two tiles fails even if both are present.
            EXPECT_EQ(tile.at("id"), static_cast<int>(i));
            const json& props = tile.at("properties");
            ASSERT_EQ(props.size(), 1u);
            EXPECT_EQ(props[0].at("name"), "slot");
            EXPECT_EQ(props[0].at("type"), "string");
            EXPECT_EQ(props[0].at("value"), kSlots[i]);
            const fs::path image = file.parent_path() / tile.at("image").get<std::string>();
            ASSERT_TRUE(fs::exists(image)) << image;
            const auto size = ReadSvgSize(ReadText(image));
            ASSERT_TRUE(size.has_value());
            // Exact comparison works because both sides are parsed from decimal text: "64" in the
            // picture and 64 in the tileset give the same double.
            EXPECT_EQ(size->width, tile.at("imagewidth").get<double>());
            EXPECT_EQ(size->height, tile.at("imageheight").get<double>());
            // Pictures sit on the cell's diamond at their bottom edge: all are one cell wide and
            // at least one diamond high.
            EXPECT_EQ(tile.at("imagewidth"), 64);
            EXPECT_GE(tile.at("imageheight").get<int>(), 32);
        }
    }
}

// The set name serves as folder name, table file stem and test name. The states are the least the
// table must hold: further ones are allowed, and an empty list demands none.
struct SpriteSetCase {
    std::string set;
    std::vector<std::string> states;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of SpriteSetCase.
void PrintTo(const SpriteSetCase& c, std::ostream* out) {
    *out << c.set;
}

// Yields 35 cases by combining name parts, for example "VuzizItems" and "A" into "VuzizItems_A"
// (four packs by three kinds make twelve). A set left out here still gets the folder check in
// SpriteSets, but not the check of its contents.
std::vector<SpriteSetCase> SpriteSetCases() {
    const std::vector<std::string> shopper = {"S_NE", "S_SE", "S_SW", "S_NW",
                                              "W_NE", "W_SE", "W_SW", "W_NW"};
    const std::vector<std::string> trolley = {"NE", "SE", "SW", "NW"};
    std::vector<SpriteSetCase> cases;
    for (const char* c : {"VuzizCharacter", "ZerovuCharacter", "VazadoCharacter"})
        cases.push_back({c, shopper});
    for (const char* c :
         {"VuzizShoppingCart", "ZerovuShoppingCart", "VazadoShoppingCart", "HueShoppingCart"})
        cases.push_back({c, trolley});
    for (const char* pack : {"VuzizItems", "ZerovuItems", "VazadoItems", "EssentialItems"})
        for (const char* kind : {"A", "B", "C"})
            cases.push_back({std::string(pack) + "_" + kind, {"Idle", "Animate"}});
    cases.push_back({"Till", {"Close", "Open"}});
    // With no states listed, the pictures and any animations in the table are still checked.
    cases.push_back({"Spillages", {}});
    cases.push_back({"Seagull",
                     {"Idle", "Steal From East", "Steal From West", "Fly SW To SE", "Fly SE To SW",
                      "Hover", "Flap SE", "Flap SW"}});
    for (const auto& look : kLooks)
        cases.push_back({"SwingingAisle_" + look, {"SA_L", "SA_R", "SB_L", "SB_R"}});
    for (const char* pack : {"VuzizNPCs", "ZerovuNPCs", "VazadoNPCs"})
        for (const char* who : {"Shopper", "Assistant", "Guard"})
            cases.push_back({std::string(pack) + "_" + who, shopper});
    cases.push_back({"Hud",
                     {"Error", "Level Complete", "Level Failed", "NewMessage", "FadeOut", "Hide",
                      "Close", "Cinematic", "Open"}});
    return cases;
}

class SpriteSetTest : public ::testing::TestWithParam<SpriteSetCase> {};

// Works in three passes that depend on their order: the sprites fill a set of names, the animation
// frames are looked up in that set, and last the required states are looked up among the
// animations found.
TEST_P(SpriteSetTest, TableNamesExistingPicturesAndPlayableStates) {
    const SpriteSetCase& c = GetParam();
    const fs::path folder = kContent / "sprites" / c.set;
    const fs::path file = folder / (c.set + ".sprites.json");
    ASSERT_TRUE(fs::exists(file)) << file;
    const json table = ReadJson(file);
    EXPECT_EQ(table.at("pixelsPerUnit"), 64);

    std::set<std::string> sprites;
    for (const json& s : table.at("sprites")) {
        const std::string name = s.at("name");
        SCOPED_TRACE(name);
        // insert reports false in second when the name is already there, so a repeated name shows
        // up at its second entry.
        EXPECT_TRUE(sprites.insert(name).second) << "duplicate sprite name";
        const fs::path image = folder / s.at("image").get<std::string>();
        ASSERT_TRUE(fs::exists(image)) << image;
        const auto size = ReadSvgSize(ReadText(image));
        ASSERT_TRUE(size.has_value());
        const double w = s.at("width"), h = s.at("height");
        EXPECT_EQ(size->width, w);
        EXPECT_EQ(size->height, h);
        const json& pivot = s.at("pivot");
        ASSERT_EQ(pivot.size(), 2u);
        // A pivot is two fractions from 0 to 1, both ends allowed; one written in pixels, such as
        // 32, fails.
        for (const json& p : pivot) {
            EXPECT_GE(p.get<double>(), 0.0);
            EXPECT_LE(p.get<double>(), 1.0);
        }
        // The border is optional. Opposite edges must add up to less than the picture so that a
        // middle strip remains: at width 64, left 20 and right 20 leave 24, while 32 and 32 leave
        // nothing and fail.
        if (s.contains("border")) {
            const json& b = s.at("border");  // left, bottom, right, top
            ASSERT_EQ(b.size(), 4u);
            EXPECT_LT(b[0].get<double>() + b[2].get<double>(), w);
            EXPECT_LT(b[1].get<double>() + b[3].get<double>(), h);
        }
    }

    std::set<std::string> states;
    for (const json& a : table.at("animations")) {
        const std::string name = a.at("name");
        SCOPED_TRACE(name);
        EXPECT_TRUE(states.insert(name).second) << "duplicate animation state";
        EXPECT_GT(a.at("frameTime").get<double>(), 0.0);
        EXPECT_TRUE(a.at("loop").is_boolean());
        ASSERT_FALSE(a.at("frames").empty());
        for (const json& f : a.at("frames"))
            EXPECT_TRUE(sprites.count(f.get<std::string>())) << f;
    }
    // Checked in one direction only: a state in the table that is not listed in the case is no
    // failure.
    for (const auto& state : c.states)
        EXPECT_TRUE(states.count(state)) << "missing " << state;
}

// The set name becomes the test name's ending. GoogleTest needs these to be unique and made of
// letters, digits and underscores, so new set names must keep to that.
INSTANTIATE_TEST_SUITE_P(Content, SpriteSetTest, ::testing::ValuesIn(SpriteSetCases()),
                         [](const auto& info) { return info.param.set; });

// Goes from the folders to the tables, the reverse of SpriteSetTest, and so also reaches folders
// that SpriteSetCases does not list.
TEST(SpriteSets, EveryFolderCarriesItsOwnTable) {
    for (const auto& entry : fs::directory_iterator(kContent / "sprites")) {
        if (!entry.is_directory())
            continue;
        const std::string set = entry.path().filename().string();
        EXPECT_TRUE(fs::exists(entry.path() / (set + ".sprites.json"))) << set;
    }
}

TEST(Pictures, EverySvgKeepsToWhatTheRasteriserReads) {
    // SDL_image rasterises through nanosvg, which ignores these silently (text, effects) or
    // draws plain-number gradient coordinates as one flat colour.
    const std::vector<std::string> unsupported = {"<text",  "<filter", "<mask",  "<clipPath",
                                                  "class=", "<image",  "<style", "<use"};
    int count = 0;
    // Walks the whole content folder, so a picture that no table names has to pass as well.
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".svg")
            continue;
        ++count;
        const std::string text = ReadText(entry.path());
        // This is a plain text search, so a match inside an XML comment counts too, and "<text"
        // also catches "<textPath".
        for (const auto& bad : unsupported)
            EXPECT_EQ(text.find(bad), std::string::npos) << entry.path() << " uses " << bad;
        std::size_t at = 0;
        while ((at = text.find("<linearGradient", at)) != std::string::npos) {
            const std::size_t end = text.find('>', at);
            EXPECT_NE(text.substr(at, end - at).find("gradientUnits=\"userSpaceOnUse\""),
                      std::string::npos)
                << entry.path();
            // Moving on to the end of this tag finds the next gradient. For an unclosed tag, end
            // is npos, the next find returns npos and the loop stops.
            at = end;
        }
        EXPECT_TRUE(ReadSvgSize(text).has_value()) << entry.path();
    }
    // Without this, a wrong or empty content folder would pass with nothing checked.
    EXPECT_GT(count, 0);
}

struct WavInfo {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint32_t dataBytes = 0;
};

// Reads a little-endian number from its highest byte down: the bytes 0x22 0x56 give 0x56, then
// 0x5622, which is 22050. The cast to unsigned char stops bytes above 0x7F from being
// sign-extended. The caller must keep at + bytes within the string.
uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Walks the chunks after the 12-byte RIFF header. The result is empty for a missing file, a wrong
// header, a chunk that overruns the file or an absent "fmt " chunk. An absent "data" chunk leaves
// dataBytes at 0, which then fails the minimum length.
std::optional<WavInfo> ReadWav(const fs::path& path) {
    const std::string b = ReadText(path);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size())
            return std::nullopt;
        // The fields read reach 16 bytes into the chunk body, so a shorter one is not accepted;
        // with the overrun check above, this keeps Le inside the string.
        if (id == "fmt " && size >= 16) {
            info.format = static_cast<uint16_t>(Le(b, at + 8, 2));
            info.channels = static_cast<uint16_t>(Le(b, at + 10, 2));
            info.rate = Le(b, at + 12, 4);
            info.bits = static_cast<uint16_t>(Le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            info.dataBytes = size;
        }
        // Chunks are padded to an even length: one of size 5 takes 8 + 5 + 1 = 14 bytes. Without
        // the pad, the next header would be read one byte early.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat)
        return std::nullopt;
    return info;
}

// The ASSERT here returns only from this helper, so the caller's loop goes on to the next file.
void ExpectSmallMonoWav(const fs::path& path, double minSeconds, double maxSeconds) {
    SCOPED_TRACE(path.string());
    const auto wav = ReadWav(path);
    ASSERT_TRUE(wav.has_value()) << "not a readable WAV file";
    EXPECT_EQ(wav->format, 1) << "PCM";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 22050u);
    EXPECT_EQ(wav->bits, 16);
    // Two bytes per sample at 22050 samples a second, so 44100 bytes last one second. This holds
    // only for the mono 16-bit format expected above.
    const double seconds = wav->dataBytes / (2.0 * 22050.0);
    EXPECT_GE(seconds, minSeconds);
    EXPECT_LE(seconds, maxSeconds);
}

TEST(Sounds, TableHasEverySoundIdInOrderWithAWavOfTheRightShape) {
    const fs::path dir = kContent / "audio";
    const json table = ReadJson(dir / "sounds.json");
    ASSERT_EQ(table.size(), kSoundIds.size());
    // Membership decides both remaining rules: music must loop and last 8 to 20 seconds, while
    // other sounds must not loop and last 0.05 to 6.
    const std::set<std::string> music = {"ThemeSong", "InStoreMusic", "TheEndSong"};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const json& s = table[i];
        EXPECT_EQ(s.at("id"), kSoundIds[i]);
        const double volume = s.at("volume");
        EXPECT_GT(volume, 0.0);
        EXPECT_LE(volume, 1.0);
        const bool isMusic = music.count(kSoundIds[i]) > 0;
        EXPECT_EQ(s.at("loop").get<bool>(), isMusic) << kSoundIds[i];
        ExpectSmallMonoWav(dir / s.at("file").get<std::string>(), isMusic ? 8.0 : 0.05,
                           isMusic ? 20.0 : 6.0);
    }
    for (const json& c : ReadJson(dir / "clips.json"))
        ExpectSmallMonoWav(dir / c.at("file").get<std::string>(), 0.05, 3.0);
}

}  // namespace
