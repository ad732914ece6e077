/*
 * Feeds the game's file readers with things they must refuse and checks that the message names the
 * file and the reason. The readers report errors in different ways, so a table of small adapters
 * turns each into a function from path to message, and the tests loop over that table. Bad files
 * are built in a temporary folder that lasts as long as the test or the single case. Another test
 * makes sure that nesting within the limit is still accepted, and the last one covers the game's
 * configuration files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "HardeningFolder.h"
#include "engine/audio/SoundTableFile.h"
#include "engine/localization/StringTable.h"
#include "engine/render/SpriteTableLoader.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/ui/ColorTableFile.h"
#include "scenes/GameContent.h"
#include "scenes/Replay.h"

namespace hardening {
namespace {

namespace fs = std::filesystem;
using engine::FileLimits;

// One reader of the game: reads a file and gives the message of its refusal,
// or "" when it accepted the file.
struct FileReader {
    const char* name;
    size_t limit;
    std::function<std::string(const fs::path&)> read;
};

// Turns a throwing reader into one that returns its message. The caller names the error type and
// the callable is deduced; an exception of another type passes through and fails the test.
template <class Error, class Load>
std::string MessageOf(Load load) {
    try {
        load();
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

// To cover another reader, add an entry with its byte limit; the tests below then pick it up. A
// reader that returns no value hands over its error text, and a throwing one goes through
// MessageOf.
std::vector<FileReader> Readers() {
    return {
        {"level map", FileLimits::kMapBytes,
         [](const fs::path& file) {
             std::string error;
             return engine::TiledLoader::TryLoadMap(file, error) ? "" : error;
         }},
        {"tileset", FileLimits::kTilesetBytes,
         [](const fs::path& file) {
             return MessageOf<engine::TiledError>([&] { engine::TiledLoader::LoadTileset(file); });
         }},
        {"string table", FileLimits::kStringTableBytes,
         [](const fs::path& file) {
             std::string error;
             return engine::StringTable::Load(file.string(), error) ? "" : error;
         }},
        {"sprite table", FileLimits::kTableBytes,
         [](const fs::path& file) {
             return MessageOf<engine::SpriteTableError>([&] {
                 // This loader takes the folder and the file name separately, so the path is split
                 // here.
                 engine::SpriteTableLoader::Load(file.parent_path(), file.filename().string());
             });
         }},
        {"sound table", FileLimits::kTableBytes,
         [](const fs::path& file) {
             std::string error;
             return engine::SoundTableFile::Read(file.string(), error) ? "" : error;
         }},
        {"colour table", FileLimits::kTableBytes,
         [](const fs::path& file) {
             std::string error;
             return engine::ColorTableFile::Read(file.string(), error) ? "" : error;
         }},
        {"replay", FileLimits::kReplayBytes,
         [](const fs::path& file) { return scenes::ReadReplayFile(file.string()).error; }},
    };
}

// Every reader refuses, promptly and with the file's name, what is not a
// plain file of a sensible size: a FIFO would block a reader for ever,
// /dev/zero never ends, a sparse file reports a size past the limit.
TEST(BadFiles, EveryReaderRefusesDevicesFifosFoldersAndOversizedFiles) {
    const HardeningFolder folder;
    const fs::path fifo = folder.Path() / "fifo.json";
    // Nobody ever writes to this FIFO, so a reader that opened it in the ordinary blocking way
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const FileReader& reader : Readers()) {
        const fs::path large = folder.Write(std::string(reader.name) + ".json", "");
        // Growing an empty file sets its size without writing the content, so even a large limit
        // costs little time or disk space. One byte past the limit is the smallest size that must
        // be refused.
        fs::resize_file(large, reader.limit + 1);
        struct Case {
            fs::path file;
            std::string expected;
        };
        const Case cases[] = {
            {fifo, "not a regular file"},
            {"/dev/zero", "not a regular file"},
            {folder.Path(), "not a regular file"},
            {large, "limit of " + std::to_string(reader.limit) + " bytes"},
            {folder.Path() / "absent.json", "cannot open the file"},
        };
        for (const Case& c : cases) {
            const std::string message = reader.read(c.file);
            EXPECT_NE(message.find(c.file.string()), std::string::npos)
                << reader.name << ": " << message;
            EXPECT_NE(message.find(c.expected), std::string::npos)
                << reader.name << ": " << message;
        }
    }
}

TEST(BadFiles, EveryJsonReaderRefusesNestingPastTheLimitAndNamesIt) {
    const HardeningFolder folder;
    const std::string deep = NestedArrays(100'000);
    // The depth is reached in three places: at the root, under an ordinary key, and inside the
    // value of a class property, which the map loader would otherwise follow member by member. The
    // texts take about 200,000 and 700,000 bytes and must stay below the byte limits, or the size
    // would be refused before the depth.
    const std::string documents[] = {
        deep,
        "{\"a\": " + deep + "}",
        "{\"properties\": [{\"name\": \"p\", \"type\": \"class\", \"value\": " +
            NestedObjects(100'000) + "}]}",
    };
    for (const FileReader& reader : Readers()) {
        if (std::string(reader.name) == "string table") {
            continue;  // not JSON
        }
        for (const std::string& document : documents) {
            const fs::path file = folder.Write(std::string(reader.name) + ".json", document);
            const std::string message = reader.read(file);
            // The sprite table names its file as the content folder does.
            EXPECT_NE(message.find(file.filename().string()), std::string::npos)
                << reader.name << message;
            EXPECT_NE(message.find("nested more than 64 deep"), std::string::npos)
                << reader.name << ": " << message;
        }
    }
}

TEST(BadFiles, NestingUpToTheLimitIsStillRead) {
    const HardeningFolder folder;
    std::string value = "1";
    // With a limit of 64 the loop runs for depths 1 to 62 and adds 62 arrays. The root object
    // around them makes 63 containers, and the number in the middle sits one level further in.
    for (int depth = 1; depth < FileLimits::kJsonDepth - 1; ++depth) {
        value = "[" + value + "]";
    }
    const fs::path file = folder.Write(
        "colours.json", R"({"entries": [{"id": "a", "deep": "#000000"}], "x": )" + value + "}");
    std::string error;
    // Reading must succeed although "x" is no part of a colour entry; the key is there only to
    // carry the nesting.
    EXPECT_TRUE(engine::ColorTableFile::Read(file.string(), error)) << error;
}

// The configuration assets of the game name their file and the field.
TEST(BadFiles, GameConfigurationFaultsNameTheFileAndTheField) {
    struct Case {
        const char* name;
        std::string json;
        const char* expected;
    };
    // 1e300 is valid JSON and fits a double, but a float ends near 3.4e38, so the fault shows only
    // when the field is converted.
    const std::string kLevel = R"({"camera": {"fieldOfView": 1e300}, "till": {"sprites": "x"}})";
    const Case cases[] = {
        {"nested", "{\"camera\": " + NestedArrays(100'000) + "}", "nested more than 64 deep"},
        {"float overflow", kLevel, "\"fieldOfView\" has the wrong type or lies beyond"},
        {"bad colour",
         R"({"till": {"sprites": "x"}, "sounds": "s", "authoredLook": "VuzizSupermarket",
             "looks": "looks.json"})",
         "a colour must be [r, g, b, a]"},
    };
    for (const Case& c : cases) {
        // Created inside the loop so that each case starts with an empty folder; the previous one
        // is removed at the end of its turn.
        const HardeningFolder folder;
        const fs::path file = folder.Write("config/level.json", c.json);
        // Written for every case, though only the last one points to it. Its third colour
        // component is a word where a number belongs.
        folder.Write("looks.json",
                     R"([{"id": "VuzizSupermarket", "tileset": "t.tsj",
                          "backgroundColor": [0, 0, "dark", 1], "menuColor": [1, 1, 1, 1]}])");
        try {
            // Loading happens in the constructor, so a refusal arrives as an exception and the
            // object never exists.
            scenes::GameContent content(folder.Path());
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const scenes::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
        }
    }
}

}  // namespace
}  // namespace hardening
