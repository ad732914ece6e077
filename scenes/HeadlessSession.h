#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/LevelWatcher.h"
#include "scenes/Replay.h"

namespace engine {
class FrameStats;
class Scene;
}  // namespace engine

namespace scenes {

class GameRuntime;
class ReplayInputFeeder;
class ReplayRecorder;

// The game played without a window at a fixed step: from a replay, from a
// list of swipes played as soon as the shopper can take each, or just for a
// number of frames. Frames count from the first scene's first frame; a run
// that starts in a menu follows the player into levels and out again.
class HeadlessSession {
public:
    // A swipe the shopper took, at the scene time (seconds from the level
    // scene's first frame) of the frame that applied it.
    struct TimedSwipe {
        double seconds = 0.0;
        Assets::Scripts::InputDetection::InputDirection direction{};
        bool operator==(const TimedSwipe&) const = default;
    };

    // Loads the level now; false (and logged) when it cannot be built.
    HeadlessSession(GameRuntime& runtime, const std::string& scene, float fixedStep);
    ~HeadlessSession();

    bool Loaded() const { return watcher_ != nullptr; }
    void PlayReplay(const Replay& replay);
    void PlayMoves(std::vector<Assets::Scripts::InputDetection::InputDirection> moves);
    // Swipes played each at its time or, when the shopper is still on its way
    // then, as soon after as it stands ready: the same play at another frame
    // rate, where a slide may end a frame later.
    void PlaySwipes(const std::vector<TimedSwipe>& swipes);
    // From now on notes every swipe the shopper takes (a direction that came
    // while it stood ready).
    void NoteSwipesTaken();
    const std::vector<TimedSwipe>& SwipesTaken() const { return taken_; }
    void Record(uint32_t seed);
    // Adds the CPU time of each frame from now on to `stats` (which must
    // outlive the session; nullptr stops).
    void MeasureFrames(engine::FrameStats* stats) { stats_ = stats; }

    // Runs one frame (inputs first).
    void Frame();
    void RunFrames(int64_t count);
    // Runs until the level is won or lost, or maxFrames have run.
    bool RunUntilEnded(int64_t maxFrames);
    // Runs through every frame of the replay, or the scripted swipes until
    // the level ends; then, while a level is still being played, until it
    // ends, at most extraFrames more.
    bool RunToEnd(int64_t extraFrames);

    // Runs until every scripted swipe has been played and the shopper stands
    // again (or the level ended, or maxFrames ran out).
    bool RunScriptedMoves(int64_t maxFrames);

    int64_t FrameIndex() const { return frame_; }
    LevelWatcher& Watcher() { return *watcher_; }
    // The level being played, or else the last one played (a default result
    // when the run has not been in a level).
    LevelResult Result() const;
    // True when the player left the last level played before it ended (quit
    // from its pause menu), so the play is over without a win or a loss.
    bool LeftLevel() const { return leftLevel_; }
    const Replay& Recording();

private:
    void PressMoveIfReady();
    void WatchCurrentScene();
    bool WatchingLevel() const;

    GameRuntime& runtime_;
    std::string scene_;
    float step_;
    int64_t frame_ = 0;
    std::unique_ptr<LevelWatcher> watcher_;
    const engine::Scene* watched_ = nullptr;
    std::unique_ptr<ReplayInputFeeder> feeder_;
    int64_t replayFrames_ = 0;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::vector<Assets::Scripts::InputDetection::InputDirection> moves_;
    std::vector<double> notBefore_;  // per move: the scene time it waits for
    size_t nextMove_ = 0;
    std::vector<TimedSwipe> taken_;
    engine::Subscription takenSubscription_;
    bool readyBeforeInput_ = false;
    bool keyHeld_ = false;
    engine::FrameStats* stats_ = nullptr;
    std::optional<LevelResult> lastLevel_;
    bool leftLevel_ = false;
};

}  // namespace scenes
