#pragma once

namespace scenes {

class GameRuntime;
class ReplayRecorder;

// The window of one run. It is made after the run's runtime and owned inside
// its scope, so it is gone before the runtime whose loop and sound it uses:
// whatever way the run ends (a scene that fails to build included).
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;
    // Runs the loaded scene until the window closes; records when recorder is
    // set. Returns the process exit code.
    virtual int Run(GameRuntime& runtime, ReplayRecorder* recorder) = 0;
};

}  // namespace scenes
