/*
 * Carries out one run of the program as the command-line options ask and turns its outcome into an
 * exit code. Run picks a single mode: printing progress, a replay, a screenshot, a headless game
 * or a window. The game modes share one path: check the scene, create the runtime, start its
 * services, load the scene, play, then report. Pictures, windows, sessions and watchers are
 * declared after the runtime they use, so they are destroyed before it. Frame times gather in one
 * shared statistics object, which is printed or logged once play is over.
 */
#include "scenes/GameLauncher.h"

#include <fstream>
#include <iostream>

#include "engine/storage/ContentFolder.h"
#include "engine/storage/DataFolder.h"
#include "progress/SavedData/PrintProgress.h"
#include "scenes/HeadlessSession.h"
#include "scenes/LevelMap.h"
#include "scenes/MapFileWatcher.h"
#include "scenes/ReplayRecorder.h"
#include "scenes/ReplaySwipes.h"
#include "scenes/SceneList.h"
#include "scenes/SceneNames.h"

namespace scenes {

namespace {

// The result is as long as the input: a name that is not recognised becomes direction 0 and is not
// dropped.
std::vector<Assets::Scripts::InputDetection::InputDirection> MovesOf(
    const std::vector<std::string>& names) {
    std::vector<Assets::Scripts::InputDetection::InputDirection> moves;
    for (const std::string& name : names) {
        moves.push_back(static_cast<Assets::Scripts::InputDetection::InputDirection>(
            ReplayDirectionFromName(name).value_or(0)));
    }
    return moves;
}

}  // namespace

GameLauncher::GameLauncher(CommandLineOptions options, DesktopRuns desktop)
    : options_(std::move(options)), desktop_(std::move(desktop)) {
    // Empty options are passed as nullopt, so that Resolve can tell "not given" from a real path.
    // The parameter has been moved from by now, so the body must read options_.
    contentDir_ = engine::ContentFolder::Resolve(
        options_.contentDir.empty() ? std::nullopt
                                    : std::optional<std::filesystem::path>(options_.contentDir),
        engine::ContentFolder::RunningExecutable(), PLENKOR_DEFAULT_CONTENT_DIR);
    dataDir_ = engine::DataFolder::Resolve(
        options_.dataDir.empty() ? std::nullopt
                                 : std::optional<std::filesystem::path>(options_.dataDir));
}

// The order of the tests is the order of precedence: when both a replay and a screenshot are asked
// for, the replay runs and the screenshot is ignored. Printing the progress needs no runtime at
// all.
int GameLauncher::Run() {
    if (options_.printProgress) {
        return Assets::Scripts::SavedData::PrintProgress(dataDir_, std::cout);
    }
    if (!options_.replay.empty()) {
        return RunReplay();
    }
    if (!options_.screenshot.empty()) {
        return RunScreenshot();
    }
    if (options_.headless) {
        return RunHeadless();
    }
    return RunWindow();
}

// A level started on its own needs what the start-up tasks would have done;
// every other scene carries those tasks itself.
void GameLauncher::StartUp(GameRuntime& runtime, const std::string& scene) {
    // Each caller has passed the scene through CheckScene before this, so the name is known to
    // have an index.
    if (IsLevelScene(SceneIndexOf(scene))) {
        runtime.StartUp();
    } else {
        runtime.StartServices();
    }
}

RuntimeSettings GameLauncher::SettingsFor(const std::string& /*scene*/) const {
    RuntimeSettings settings;
    settings.contentDir = contentDir_;
    settings.dataDir = dataDir_;
    // Without a seed option the default of RuntimeSettings stays. RunReplay overwrites either one
    // with the seed of its replay.
    if (options_.seed) {
        settings.seed = *options_.seed;
    }
    return settings;
}

// A scene is checked before anything starts, so a bad name or a refused map
// is one clear line instead of a half-started game.
bool GameLauncher::CheckScene(const std::string& scene) const {
    const int index = SceneIndexOf(scene);
    // A negative index means an unknown name and must be ruled out before the index is used for
    // the questions below.
    if (index < 0) {
        std::cerr << "plenkor: there is no scene called \"" << scene << "\"\n";
        return false;
    }
    if (!IsLevelScene(index)) {
        if (options_.watch) {
            std::cerr << "plenkor: --watch follows a level's map, and " << scene
                      << " is not a level\n";
            return false;
        }
        if (!HasMenuSceneBuilder(index)) {
            std::cerr << "plenkor: the scene " << scene << " is not built yet\n";
            return false;
        }
        return true;
    }
    // The map is read in full just to learn whether it is accepted. The parsed level is dropped,
    // and the reader's own message is printed on failure.
    const LevelMapResult map =
        LevelMapReader::Read(LevelMapReader::PathOf(contentDir_.string(), scene), scene);
    if (!map.level) {
        std::cerr << "plenkor: " << map.error << "\n";
        return false;
    }
    return true;
}

// The scene, the seed and normally the time step come from the replay file, not from the command
// line.
int GameLauncher::RunReplay() {
    const ReplayReadResult read = ReadReplayFile(options_.replay);
    if (!read.replay) {
        std::cerr << "plenkor: " << read.error << "\n";
        return kCannotStart;
    }
    const Replay& replay = *read.replay;
    if (!CheckScene(replay.scene)) {
        return kCannotStart;
    }
    RuntimeSettings settings = SettingsFor(replay.scene);
    // Recorded moves fit only the random sequence they were played against, so the replay's seed
    // takes the place of any seed option.
    settings.seed = replay.seed;
    // At another frame rate the replay's swipes are learnt first, at its own.
    const std::vector<HeadlessSession::TimedSwipe> swipes =
        options_.fps ? ReplaySwipes(replay, settings) : std::vector<HeadlessSession::TimedSwipe>{};
    // Given 50 frames a second the step is 1 / 50 = 0.02 seconds; without the option the recorded
    // step is kept. The frame rate is a divisor, so it must be above zero.
    const float step = options_.fps ? 1.0f / static_cast<float>(*options_.fps) : replay.fixedStep;
    GameRuntime runtime(settings);
    StartUp(runtime, replay.scene);
    HeadlessSession session(runtime, replay.scene, step);
    if (!session.Loaded()) {
        std::cerr << "plenkor: the scene " << replay.scene << " could not be built\n";
        return kCannotStart;
    }
    session.MeasureFrames(Stats());
    // Another frame rate changes which frame a moment falls on, so the timed swipes are played
    // there and the recorded replay is used only at its own step.
    if (options_.fps) {
        session.PlaySwipes(swipes);
    } else {
        session.PlayReplay(replay);
    }
    // The limit is a number of steps, so the seconds are divided by the step and the fraction is
    // cut off: 10 seconds at a step of 0.25 would give 40.
    session.RunToEnd(static_cast<int64_t>(kSecondsAfterReplay / step));
    // A play of the whole game may end in a menu after the player quit a level.
    return Finish(session.Result(), runtime, session.LeftLevel());
}

// A given number of frames takes precedence: exactly that branch runs, and the scripted moves are
// not played.
int GameLauncher::RunHeadless() {
    if (!CheckScene(options_.scene)) {
        return kCannotStart;
    }
    GameRuntime runtime(SettingsFor(options_.scene));
    StartUp(runtime, options_.scene);
    HeadlessSession session(runtime, options_.scene, kFixedStep);
    if (!session.Loaded()) {
        std::cerr << "plenkor: the scene " << options_.scene << " could not be built\n";
        return kCannotStart;
    }
    if (!options_.record.empty()) {
        // Recording begins after loading and before the first frame is run. The seed is taken from
        // the runtime, since the options may not hold one.
        session.Record(runtime.Settings().seed);
    }
    session.MeasureFrames(Stats());
    // Held for its lifetime alone: the watcher must exist while the frames run. It is null when
    // watching was not asked for.
    const std::unique_ptr<MapFileWatcher> watcher = WatcherFor(runtime);
    if (options_.frames) {
        session.RunFrames(*options_.frames);
    } else {
        session.PlayMoves(MovesOf(options_.playMoves));
        session.RunToEnd(static_cast<int64_t>(kSecondsAfterReplay / kFixedStep));
    }
    // Written before Finish so that the result line remains the last output. A failed write ends
    // the run without that line.
    if (!options_.record.empty() && !WriteRecording(session.Recording())) {
        return kCannotStart;
    }
    return Finish(session.Result(), runtime);
}

std::unique_ptr<MapFileWatcher> GameLauncher::WatcherFor(GameRuntime& runtime) const {
    if (!options_.watch) {
        return nullptr;
    }
    // CheckScene has already refused watching for scenes that are not levels, so this scene has a
    // map to follow.
    return std::make_unique<MapFileWatcher>(runtime, options_.scene);
}

bool GameLauncher::WriteRecording(const Replay& replay) const {
    std::string error;
    if (!WriteReplayFile(options_.record, replay, error)) {
        std::cerr << "plenkor: " << error << "\n";
        return false;
    }
    return true;
}

// The result line is the last thing printed, for scripts that read it.
int GameLauncher::Finish(const LevelResult& result, const GameRuntime& runtime,
                         bool levelLeft) const {
    // The statistics come first to keep the result line last. That line is printed even when the
    // frame log could not be written, and only the exit code shows the difference.
    const bool logged = PrintFrameStats();
    std::cout << result.Line() << std::endl;
    // A level that ended, or that the player left, counts as 0 and anything else as kNotEnded,
    // before a failed save is considered.
    return logged ? SavedOrFailed(runtime, result.Ended() || levelLeft ? 0 : kNotEnded)
                  : kCannotStart;
}

// A failed save replaces only a code of 0. An earlier failure keeps its own code, though the
// message is printed either way.
int GameLauncher::SavedOrFailed(const GameRuntime& runtime, int code) {
    if (!runtime.LastSaveFailed()) {
        return code;
    }
    std::cerr << "plenkor: the progress could not be saved (the warning above says why)\n";
    return code == 0 ? kSaveFailed : code;
}

// Returns false only when a requested log could not be written; with neither option set it does
// nothing and succeeds.
bool GameLauncher::PrintFrameStats() const {
    if (options_.frameStats) {
        // Before the summary: scripts read that as the line before the result.
        for (const std::string& line : frameStats_.FirstShownLines()) {
            std::cout << line << std::endl;
        }
        std::cout << frameStats_.Line() << std::endl;
    }
    if (!options_.frameLog.empty()) {
        std::ofstream log(options_.frameLog);
        for (const std::string& line : frameStats_.LogLines()) {
            log << line << '\n';
        }
        // A file that could not be opened is caught here too: the stream stays in its failed state
        // and the writes above have no effect.
        if (!log.flush()) {
            std::cerr << "plenkor: could not write " << options_.frameLog << "\n";
            return false;
        }
    }
    return true;
}

int GameLauncher::RunScreenshot() {
    if (!CheckScene(options_.scene)) {
        return kCannotStart;
    }
    // The function may be unset in a build that cannot draw, so it is tested before a runtime is
    // created.
    if (!desktop_.openPicture) {
        std::cerr << "plenkor: this build cannot draw pictures\n";
        return kCannotStart;
    }
    GameRuntime runtime(SettingsFor(options_.scene));
    // The picture is opened before the services start and the scene loads. When it is null the run
    // stops without a message from here.
    const std::unique_ptr<DesktopPicture> picture = desktop_.openPicture(runtime, options_);
    if (!picture) {
        return kCannotStart;
    }
    StartUp(runtime, options_.scene);
    HeadlessSession session(runtime, options_.scene, kFixedStep);
    if (!session.Loaded()) {
        std::cerr << "plenkor: the scene " << options_.scene << " could not be built\n";
        return kCannotStart;
    }
    if (!options_.playMoves.empty()) {
        session.PlayMoves(MovesOf(options_.playMoves));
        // The moves are played before measuring starts, so their frames do not enter the
        // statistics. The limit is again seconds turned into steps.
        session.RunScriptedMoves(static_cast<int64_t>(kSecondsAfterReplay / kFixedStep));
    }
    session.MeasureFrames(Stats());
    // One frame is run when no number is given. The picture shows the state after these frames,
    // since Save comes later.
    session.RunFrames(options_.frames.value_or(1));
    if (!PrintFrameStats()) {
        return kCannotStart;
    }
    // An empty string means success, so the text itself is the test below.
    const std::string error = picture->Save(runtime, options_.screenshot);
    if (!error.empty()) {
        std::cerr << "plenkor: could not write " << options_.screenshot << ": " << error << "\n";
        return kCannotStart;
    }
    return SavedOrFailed(runtime, 0);
}

int GameLauncher::RunWindow() {
    if (!CheckScene(options_.scene)) {
        return kCannotStart;
    }
    if (!desktop_.openWindow) {
        std::cerr << "plenkor: this build has no window\n";
        return kCannotStart;
    }
    GameRuntime runtime(SettingsFor(options_.scene));
    // Declared after the runtime: the window goes first, whichever way this returns.
    const std::unique_ptr<DesktopWindow> window = desktop_.openWindow(runtime, options_, Stats());
    if (!window) {
        return kCannotStart;
    }
    StartUp(runtime, options_.scene);
    std::unique_ptr<ReplayRecorder> recorder;
    if (!options_.record.empty()) {
        // Created before the scene loads, on the runtime's own input, so that it is in place from
        // the scene's first frame. It must not outlive that input, which its place after the
        // runtime ensures.
        recorder = std::make_unique<ReplayRecorder>(runtime.Context().input, options_.scene,
                                                    kFixedStep, runtime.Settings().seed);
    }
    if (!runtime.LoadSceneNow(options_.scene)) {
        std::cerr << "plenkor: the scene " << options_.scene << " could not be built\n";
        return kCannotStart;
    }
    const std::unique_ptr<MapFileWatcher> watcher = WatcherFor(runtime);
    // Returns when the window has closed. The recorder is only lent, and a null pointer means that
    // nothing is recorded.
    const int code = window->Run(runtime, recorder.get());
    if (!PrintFrameStats()) {
        return kCannotStart;
    }
    if (recorder) {
        // The recording is ended before it is read and written to the file.
        recorder->Stop();
        if (!WriteRecording(recorder->Recording())) {
            return kCannotStart;
        }
    }
    return SavedOrFailed(runtime, code);
}

}  // namespace scenes
