#pragma once

#include <filesystem>

#include "scenes/CommandLine.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelWatcher.h"
#include "scenes/Replay.h"

namespace scenes {

// Turns a command line into one run of the game: a window, a headless run of
// some frames (with a screenshot or scripted swipes), a replay, or a support
// command. Returns the process exit code.
class GameLauncher {
public:
    static constexpr int kUsageError = 2;
    static constexpr int kNotEnded = 1;
    static constexpr int kCannotStart = 3;
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // How long a replay or scripted play may run on after its last input.
    static constexpr float kSecondsAfterReplay = 120.0f;

    explicit GameLauncher(CommandLineOptions options);
    int Run();

private:
    RuntimeSettings SettingsFor(const std::string& scene) const;
    bool CheckScene(const std::string& scene) const;
    int RunReplay();
    int RunHeadless();
    int RunScreenshot();
    int RunWindow();
    bool WriteRecording(const Replay& replay) const;
    int Finish(const LevelResult& result) const;

    CommandLineOptions options_;
    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
};

}  // namespace scenes
