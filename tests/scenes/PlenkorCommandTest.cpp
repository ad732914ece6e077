/*
 * Runs the built game executable through a shell and judges it from outside, by its exit code, its
 * combined output and the files it leaves behind. Plenkor() starts a run and returns a CommandRun,
 * whose LastLine() is often compared with the expected result line. A TempFolder gives a test its
 * own place for data, content or logs and removes it at the end. The build has to define
 * PLENKOR_EXE and PLENKOR_DEFAULT_CONTENT_DIR, which say where the executable and the shipped
 * content are.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CommandRun {
    // Stays -1 when the pipe cannot be opened or the command does not exit normally. A real exit
    // code lies between 0 and 255, so the two cannot be confused.
    int exitCode = -1;
    std::string output;  // standard output and error together

    // Drops trailing newlines first, so "a\nb\n\n" gives "b" and not an empty line. Empty output
    // gives an empty string.
    std::string LastLine() const {
        std::string text = output;
        while (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    }
};

// Runs the game's executable as a player or a script would.
CommandRun Plenkor(const std::string& arguments) {
    CommandRun run;
    // The shell splits the arguments, so a caller must quote a path that contains a space. popen
    // reads standard output only; the redirection lets tests search for error messages too.
    const std::string command = std::string(PLENKOR_EXE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the output, which ends the loop. Everything is read before
    // pclose closes the pipe, because a game still writing at that point would be stopped by
    // SIGPIPE.
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so the code has to be unpacked, and
    // only after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// An empty folder named after the process id, so test processes running side by side do not share
// one. Two objects alive in the same process would have the same path and the second would wipe
// the first, so a test holds one and makes subfolders in it.
class TempFolder {
public:
    TempFolder() : path_(fs::temp_directory_path() / ("plenkor_cmd_" + std::to_string(getpid()))) {
        // A killed run leaves its folder behind and process ids come round again, so old files are
        // cleared first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const std::string kContent = PLENKOR_DEFAULT_CONTENT_DIR;

TEST(PlenkorCommand, PlaysAReplayBackAndEndsWithTheResultLine) {
    TempFolder data;
    const CommandRun run =
        Plenkor("--headless --replay " + kContent +
                "/levels/replays/MoveCountLevel1.replay.json --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Comparing the whole line catches a replay that still wins but with another time, star count
    // or number of moves.
    EXPECT_EQ(run.LastLine(), "result: state=Win stars=3 time=0.93 moves=4") << run.output;
    EXPECT_TRUE(fs::exists(data.Path() / "plenkor_release.json"));
}

// A new player's first session, recorded from the first start (language
// choice, menus, a won level, the next one left from its pause menu), plays
// from an empty data folder and leaves what that player would have.
TEST(PlenkorCommand, TheFirstSessionReplayPlaysTheWholeGameFromAnEmptyDataFolder) {
    TempFolder data;
    // This folder does not exist yet, so the game has to create it. The space in its name is why
    // the commands below put it in single quotes.
    const std::string dataDir = (data.Path() / "new player").string();
    const CommandRun run = Plenkor("--headless --data-dir '" + dataDir + "' --replay " + kContent +
                                   "/replays/first-session.replay.json");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The last level played, TimerLevel2, was left from its pause menu before any move.
    EXPECT_EQ(run.LastLine(), "result: state=Paused stars=0 time=0.00 moves=0") << run.output;

    // A second process reads the progress back, so the values checked are those the first run
    // saved to disk. The output includes standard error, so any extra message there would break
    // the parse.
    const CommandRun progress = Plenkor("--print-progress --data-dir '" + dataDir + "'");
    ASSERT_EQ(progress.exitCode, 0) << progress.output;
    const auto saved = nlohmann::json::parse(progress.output);
    // The checks below show the scale: 0 is locked, 1 is open and 4 is won with three stars. at()
    // throws on an absent key or index, which fails the test with a message.
    const auto& timerLevels = saved.at("GameModesModel").at("GameModes").at(0).at("LevelsProgress");
    EXPECT_EQ(timerLevels.at(0).at("Progress"), 4) << "TimerLevel1 won with three stars";
    EXPECT_EQ(timerLevels.at(1).at("Progress"), 1) << "TimerLevel2 open, not won";
    EXPECT_EQ(timerLevels.at(2).at("Progress"), 0) << "TimerLevel3 still locked";
    std::ifstream preferences(fs::path(dataDir) / "preferences.json");
    const auto chosen = nlohmann::json::parse(preferences);
    EXPECT_EQ(chosen.at("SelectedLocale"), "fr") << "the language picked at the first start";
}

TEST(PlenkorCommand, AReplayThatDoesNotFinishTheLevelExitsNonZero) {
    TempFolder data;
    const fs::path replay = data.Path() / "short.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts. 600 frames of 0.016666668 seconds make about ten seconds without any input.
    std::ofstream(replay) << R"({"format": "plenkor-replay", "version": 1, "scene": "TimerLevel1",
        "fixedStep": 0.016666668, "seed": 1, "frames": 600,
        "inputs": []})";
    // Nobody swipes: the level waits for its first move when the replay
    // (and the grace time after it) runs out.
    const CommandRun run = Plenkor("--headless --replay " + replay.string() + " --data-dir " +
                                   (data.Path() / "d").string());
    EXPECT_NE(run.exitCode, 0);
    // A failed run still prints the result line, which tells the state it stopped in.
    EXPECT_EQ(run.LastLine(), "result: state=ReadyToStartLevel stars=0 time=0.00 moves=0");
}

// The two runs use separate data folders, so the replay does not start from progress the recording
// saved. The result lines are compared with each other, not with a fixed text, so the test does
// not depend on the exact time.
TEST(PlenkorCommand, RecordsScriptedSwipesIntoAReplayThatWinsAgain) {
    TempFolder data;
    const std::string replay = (data.Path() / "r.json").string();
    const CommandRun recorded =
        Plenkor("--headless --scene TimerLevel1 --play-moves SE,SW,NW,SW --record " + replay +
                " --data-dir " + (data.Path() / "a").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const CommandRun played =
        Plenkor("--headless --replay " + replay + " --data-dir " + (data.Path() / "b").string());
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.LastLine(), recorded.LastLine());
}

// A content folder of links to the shipped one, except `replaced`, which
// starts empty.
void LinkContentExcept(const fs::path& folder, const std::string& replaced) {
    // Only the top level is walked, one link for each entry. A link's target is resolved from the
    // folder the link is in, so kContent has to be an absolute path.
    for (const auto& entry : fs::directory_iterator(kContent)) {
        if (entry.path().filename() != replaced) {
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
        }
    }
    // No link may exist under this name, or files written here would land in the shipped content.
    // When the TempFolder is removed, the links go but their targets stay, since remove_all does
    // not follow them.
    fs::create_directories(folder / replaced);
}

TEST(PlenkorCommand, RefusesALevelMapThatLacksWhatTheSceneNeeds) {
    TempFolder content;
    LinkContentExcept(content.Path(), "levels");
    std::ifstream in(kContent + "/levels/TimerLevel1.tmj");
    std::string map((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string walkable = "\"name\": \"Walkable\"";
    // Renaming the layer keeps the map valid JSON, so the refusal comes from the missing layer and
    // not from parsing. If the searched text is not in the map, find returns npos and replace
    // throws, so the test cannot go on with an unchanged map.
    map.replace(map.find(walkable), walkable.size(), "\"name\": \"Path\"");
    std::ofstream(content.Path() / "levels" / "TimerLevel1.tmj") << map;

    const CommandRun run =
        Plenkor("--headless --scene TimerLevel1 --frames 10 --content " + content.Path().string() +
                " --data-dir " + (content.Path() / "data").string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("TimerLevel1.tmj"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("no \"Walkable\" tile layer"), std::string::npos) << run.output;
}

// The map passes its check, but the scene cannot be built (its sprite
// tables are missing): in a window too, the run says why and ends cleanly
// (under the sanitizers, an exit through freed memory would abort instead).
TEST(PlenkorCommand, ASceneThatFailsToBuildInAWindowEndsWithTheReason) {
    TempFolder content;
    LinkContentExcept(content.Path(), "sprites");
    const CommandRun run =
        Plenkor("--scene TimerLevel1 --frames 5 --content " + content.Path().string() +
                " --data-dir " + (content.Path() / "data").string());
    // The exact code matters here: an abort or a crash is non-zero as well, but does not give 3.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("sprites.json: cannot open the file"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("TimerLevel1 could not be built"), std::string::npos) << run.output;
}

TEST(PlenkorCommand, AScreenshotIsWrittenWholeOrFailsWithTheReason) {
    TempFolder data;
    // These two obstacles serve the failing cases below: a plain file where a parent folder is
    // needed, and a folder that already has the picture's name.
    std::ofstream(data.Path() / "a-file") << "not a folder";
    fs::create_directories(data.Path() / "a-folder.png");
    struct Case {
        std::string target;
        bool written;
    };
    // The folder "new" does not exist, so the first case also needs the game to create it.
    // /dev/full can be opened but refuses every write as if the disk were full.
    const Case cases[] = {
        {(data.Path() / "new" / "shot.png").string(), true},
        {"/dev/full", false},                                     // a device, not a file
        {(data.Path() / "a-file" / "shot.png").string(), false},  // under a file
        {(data.Path() / "a-folder.png").string(), false},
    };
    for (const Case& c : cases) {
        const CommandRun run = Plenkor("--scene TimerLevel1 --frames 2 --screenshot " + c.target +
                                       " --data-dir " + (data.Path() / "data").string());
        if (c.written) {
            EXPECT_EQ(run.exitCode, 0) << c.target << "\n" << run.output;
            std::ifstream png(c.target, std::ios::binary);
            // If the file is missing or short, the zero bytes stay in place and the comparison
            // with the PNG signature fails.
            std::string signature(8, '\0');
            png.read(signature.data(), 8);
            EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n") << c.target;
        } else {
            EXPECT_EQ(run.exitCode, 3) << c.target << "\n" << run.output;
            EXPECT_NE(run.output.find("could not write " + c.target + ": "), std::string::npos)
                << run.output;
        }
    }
    // Nothing half-written is left beside the pictures.
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
    }
    // With enough rights, a picture renamed over its target could replace the device with a plain
    // file, so the device is checked last.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(PlenkorCommand, FrameStatsSummariseEveryFrameBeforeTheResultLine) {
    TempFolder data;
    const CommandRun run = Plenkor("--headless --scene TimerLevel1 --frames 30 --frame-stats" +
                                   std::string(" --data-dir ") + data.Path().string());
    // The summary is the line before the result line.
    const size_t result = run.output.rfind("\nresult: ");
    ASSERT_NE(result, std::string::npos) << run.output;
    // If the summary is the first line, rfind returns npos and start + 1 wraps to 0. For "frames:
    // x\nresult: y", result is 9 and the substring runs from 0 for 9 characters.
    const size_t start = run.output.rfind('\n', result - 1);
    const std::string line = run.output.substr(start + 1, result - start - 1);
    double median = -1.0;
    double p95 = -1.0;
    double max = -1.0;
    char end = '\0';
    // The final %c matches only if something follows the third number, which would make the count
    // 4, so 3 means the line ends there. The literal n=30 has to match before any number is read.
    ASSERT_EQ(std::sscanf(line.c_str(), "frames: n=30 median=%lf p95=%lf max=%lf%c", &median, &p95,
                          &max, &end),
              3)
        << line;
    EXPECT_GE(median, 0.0);
    EXPECT_LE(median, p95);
    EXPECT_LE(p95, max);
}

// The log holds every frame's milliseconds and start, the largest one the
// summary's max; a log that cannot be written fails the run.
TEST(PlenkorCommand, FrameLogHasALineForEachFrame) {
    TempFolder data;
    const fs::path log = data.Path() / "frames.log";
    const std::string common = "--headless --scene TimerLevel1 --frames 30 --data-dir " +
                               data.Path().string() + " --frame-log ";
    // The log's start times are compared with these values, so both must count seconds from the
    // same epoch.
    const auto seconds = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const double before = seconds();
    const CommandRun run = Plenkor(common + log.string() + " --frame-stats");
    const double after = seconds();
    std::ifstream in(log);
    std::vector<double> frames;
    // Each frame starts in this run, none before the last (the log's
    // microseconds lie within the clock's rounding of the command's span).
    double lastStart = before - 1.0e-6;
    // Reading stops at the end of the file or at text that is not a number. A damaged line
    // therefore shows up as too few frames in the size check below.
    for (double milliseconds = 0.0, start = 0.0; in >> milliseconds >> start;) {
        frames.push_back(milliseconds);
        EXPECT_GE(start, lastStart) << "frame " << frames.size();
        lastStart = start;
    }
    EXPECT_LE(lastStart, after) << "the last frame started after the run";
    ASSERT_EQ(frames.size(), 30u) << run.output;
    const size_t max = run.output.find(" max=");
    ASSERT_NE(max, std::string::npos) << run.output;
    // Adding 5 steps over " max=", and stod stops at the first character after the number. The
    // tolerance allows for rounding in the printed values.
    EXPECT_NEAR(*std::max_element(frames.begin(), frames.end()),
                std::stod(run.output.substr(max + 5)), 0.001);
    // The device opens normally, so this failure only shows once the log's data is written out.
    const CommandRun full = Plenkor(common + "/dev/full");
    EXPECT_EQ(full.exitCode, 3) << full.output;
    EXPECT_NE(full.output.find("could not write /dev/full"), std::string::npos) << full.output;
}

TEST(PlenkorCommand, PrintProgressWritesNothing) {
    TempFolder data;
    const CommandRun run = Plenkor("--print-progress --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("\"GameModesModel\""), std::string::npos);
    // The folder exists and is empty beforehand, so still being empty shows that asking for
    // progress does not create a save.
    EXPECT_TRUE(fs::is_empty(data.Path()));
}

TEST(PlenkorCommand, AnUnknownOptionIsAUsageError) {
    const CommandRun run = Plenkor("--sceen TimerLevel1");
    // A usage error has its own code, apart from the 3 expected above for a scene that cannot be
    // built or a file that cannot be written.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option"), std::string::npos);
}

}  // namespace
