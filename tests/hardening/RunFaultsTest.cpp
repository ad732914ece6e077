/*
 * Runs the game's executable as a child process in a temporary folder and judges it from outside,
 * by its exit code and by what it prints. Each case first lays out an awkward content or data
 * folder, then has Plenkor() start the game there and wait for its end. The rule for old temporary
 * files is also tested directly on AtomicFileWriter, without a process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "HardeningFolder.h"
#include "engine/storage/AtomicFileWriter.h"

namespace hardening {
namespace {

namespace fs = std::filesystem;

// This has to be an absolute path: the game is started from another folder, and a relative symlink
// target would be looked up from where the link lies.
const std::string kContent = PLENKOR_DEFAULT_CONTENT_DIR;

// An exit code of -1 means that the command could not be started or did not end by exiting.
struct CommandRun {
    int exitCode = -1;
    std::string output;
};

// The game's executable, started from `folder` as a player's shell would.
CommandRun Plenkor(const fs::path& folder, const std::string& arguments) {
    CommandRun run;
    const std::string command =
        "cd '" + folder.string() + "' && " + std::string(PLENKOR_EXE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // Reads until the command closes its output, which must come before pclose: closing early
    // could cut off a game that is still writing. There is no time limit, so a game that hangs
    // holds the test here.
    while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kWinningMoves = "--headless --scene TimerLevel1 --play-moves SE,SW,NW,SW";

TEST(RunFaults, ARelativeContentFolderPlaysTheLevel) {
    const HardeningFolder folder;
    fs::create_directory_symlink(kContent, folder.Path() / "content");
    const CommandRun run =
        Plenkor(folder.Path(), kWinningMoves + " --content content --data-dir d");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("result: state=Win"), std::string::npos) << run.output;
}

// The shipped content, but TimerLevel1 carries its tileset inside the map.
void EmbedTheTileset(const HardeningFolder& folder, const std::string& brokenImage = "") {
    for (const auto& entry : fs::directory_iterator(kContent)) {
        // The levels folder is not linked, because the map is written into it below and a link
        // would carry that write into the shipped content.
        if (entry.path().filename() != "levels") {
            fs::create_directory_symlink(entry.path(),
                                         folder.Path() / "content" / entry.path().filename());
        }
    }
    std::ifstream mapFile(kContent + "/levels/TimerLevel1.tmj");
    nlohmann::json map = nlohmann::json::parse(mapFile);
    std::ifstream tilesetFile(kContent + "/tilesets/VuzizSupermarket.tsj");
    nlohmann::json tileset = nlohmann::json::parse(tilesetFile);
    for (nlohmann::json& tile : tileset["tiles"]) {
        // Image paths in the tileset file are relative to that file, but once embedded they are
        // read from the map's folder, so "a.png" has to become "../tilesets/a.png".
        tile["image"] =
            brokenImage.empty() ? "../tilesets/" + tile["image"].get<std::string>() : brokenImage;
    }
    // The first tile number stands in the map's reference, not in the tileset file, so it must be
    // copied before the next line replaces that reference.
    tileset["firstgid"] = map["tilesets"][0]["firstgid"];
    map["tilesets"][0] = tileset;
    folder.Write("content/levels/TimerLevel1.tmj", map.dump(1));
}

TEST(RunFaults, AnEmbeddedTilesetPlaysLikeAnExternalOne) {
    const HardeningFolder folder;
    fs::create_directories(folder.Path() / "content");
    EmbedTheTileset(folder);
    const CommandRun run =
        Plenkor(folder.Path(), kWinningMoves + " --content content --data-dir d");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("result: state=Win"), std::string::npos) << run.output;
}

TEST(RunFaults, ASaveThatCannotBeWrittenEndsTheRunWithAFailureCode) {
    const HardeningFolder folder;
    // With a plain file at "taken", the folder "taken/data" cannot be created.
    folder.Write("taken", "a file where the data folder should be");
    const CommandRun run =
        Plenkor(folder.Path(), kWinningMoves + " --content " + kContent + " --data-dir taken/data");
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(run.output.find("the progress could not be saved"), std::string::npos) << run.output;
}

// FIFOs named like the save file and the preferences must not block the start.
TEST(RunFaults, FifosInTheDataFolderDoNotHangTheRun) {
    const HardeningFolder folder;
    fs::create_directories(folder.Path() / "data");
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here.
    for (const char* name : {"plenkor_release.json", "preferences.json", "analytics_settings.json",
                             "analytics_events.jsonl"}) {
        ASSERT_EQ(::mkfifo((folder.Path() / "data" / name).c_str(), 0600), 0);
    }
    const CommandRun run =
        Plenkor(folder.Path(), kWinningMoves + " --content " + kContent + " --data-dir data");
    EXPECT_NE(run.output.find("result: state=Win"), std::string::npos) << run.output;
}

TEST(RunFaults, LeftoversOfInterruptedSavesAreRemovedWhenOldEnough) {
    const HardeningFolder folder;
    const fs::path save = folder.Path() / "plenkor_release.json";
    const fs::path old = folder.Write("plenkor_release.json.tmp-a1B2c3", "half a save");
    const fs::path young = folder.Write("plenkor_release.json.tmp-d4E5f6", "a save in progress");
    const fs::path other = folder.Write("plenkor_release.json.tmp-notmine", "not a leftover");
    const fs::path kept = folder.Write("plenkor_release.json", "the save");
    // Only this file is set back by an hour; the others keep the time they were just written, so
    // exactly one is removed.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(engine::AtomicFileWriter::RemoveLeftovers(save), 1);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(kept));
}

TEST(RunFaults, TheGameRemovesLeftoversAtTheNextStart) {
    const HardeningFolder folder;
    const fs::path leftover = folder.Write("data/plenkor_release.json.tmp-Zz9Yy8", "half");
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const CommandRun run =
        Plenkor(folder.Path(), "--headless --scene TimerLevel1 --frames 2 --content " + kContent +
                                   " --data-dir data");
    EXPECT_FALSE(fs::exists(leftover)) << run.output;
}

}  // namespace
}  // namespace hardening
