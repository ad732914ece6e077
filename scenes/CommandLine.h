#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scenes {

// What one run of the game was asked to do. Every option is optional; the
// defaults start the game at its initial scene in a window.
struct CommandLineOptions {
    std::string scene = "InitialScene";
    bool sceneGiven = false;
    std::string contentDir;  // empty: the installed content folder, else the build's
    std::string dataDir;     // empty: the platform's data folder
    bool headless = false;
    std::optional<int64_t> frames;
    std::string screenshot;
    std::string replay;
    // With replay: play the replay's swipes at this many frames a second.
    std::optional<int32_t> fps;
    std::string record;
    bool printProgress = false;
    // At the end, print the CPU time of the frames' work (one summary line).
    bool frameStats = false;
    // Rebuild the level whenever its map file is saved (for designers).
    bool watch = false;
    // At the end, write each frame's CPU time there, one line of milliseconds a frame.
    std::string frameLog;
    bool help = false;
    bool version = false;
    std::optional<uint32_t> seed;
    // The window's or the picture's size in pixels (unset: the window keeps the
    // player's setting, pictures are 1280x720).
    struct Size {
        int width = 0;
        int height = 0;
    };
    std::optional<Size> size;
    // Directions to play, each as soon as the shopper can take it (for making replays).
    std::vector<std::string> playMoves;
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the command line was understood
    bool Ok() const { return error.empty(); }
};

// Reads the command line. Options take their value as the next argument or
// after "=" ("--scene TimerLevel2", "--scene=TimerLevel2").
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

// The text printed by --help.
std::string CommandLineUsage();

}  // namespace scenes
