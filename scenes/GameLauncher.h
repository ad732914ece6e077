#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/FrameStats.h"
#include "scenes/CommandLine.h"
#include "scenes/DesktopPicture.h"
#include "scenes/DesktopWindow.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelWatcher.h"
#include "scenes/Replay.h"

namespace scenes {

class GameRuntime;
class MapFileWatcher;
class ReplayRecorder;

// The runs that need the SDL back end (a window, a drawn picture). They are
// handed to the launcher by the executable, so that the rest of the game
// (and its tests and tools) never links the back end. Each makes an object
// that the launcher owns inside the runtime's scope.
struct DesktopRuns {
    // Opens the window before any scene exists (it installs the sound back
    // end); nullptr, with the reason printed, when there is none.
    // The window adds the CPU time of each frame to `stats` when it is set.
    std::function<std::unique_ptr<DesktopWindow>(GameRuntime&, const CommandLineOptions&,
                                                 engine::FrameStats* stats)>
        openWindow;
    // Prepares drawing without a window; called before the scene is loaded.
    std::function<std::unique_ptr<DesktopPicture>(GameRuntime&, const CommandLineOptions&)>
        openPicture;
};

// Turns a command line into one run of the game: a window, a headless run of
// some frames (with a screenshot or scripted swipes), a replay, or a support
// command. Returns the process exit code.
class GameLauncher {
public:
    static constexpr int kUsageError = 2;
    static constexpr int kNotEnded = 1;
    static constexpr int kCannotStart = 3;
    // The run itself went well but the player's progress could not be written.
    static constexpr int kSaveFailed = 4;
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // How long a replay or scripted play may run on after its last input.
    static constexpr float kSecondsAfterReplay = 120.0f;

    GameLauncher(CommandLineOptions options, DesktopRuns desktop = {});
    int Run();

private:
    RuntimeSettings SettingsFor(const std::string& scene) const;
    bool CheckScene(const std::string& scene) const;
    static void StartUp(GameRuntime& runtime, const std::string& scene);
    int RunReplay();
    int RunHeadless();
    int RunScreenshot();
    int RunWindow();
    bool WriteRecording(const Replay& replay) const;
    // The map watcher --watch asks for, over the runtime's loop.
    std::unique_ptr<MapFileWatcher> WatcherFor(GameRuntime& runtime) const;
    // Exit 0 when the last level played ended, or was left by the player.
    int Finish(const LevelResult& result, const GameRuntime& runtime, bool levelLeft = false) const;
    static int SavedOrFailed(const GameRuntime& runtime, int code);
    // The frames' summary, when asked for; nullptr otherwise.
    engine::FrameStats* Stats() {
        return options_.frameStats || !options_.frameLog.empty() ? &frameStats_ : nullptr;
    }
    // False (said on stderr) when the frame log could not be written.
    bool PrintFrameStats() const;

    CommandLineOptions options_;
    DesktopRuns desktop_;
    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
    engine::FrameStats frameStats_;
};

}  // namespace scenes
