/*
 * Plays a replay once in a private runtime and session, then runs on for a while so that late
 * swipes are collected too.
 */
#include "scenes/ReplaySwipes.h"

namespace scenes {

namespace {

// Long enough for any level to end after its last input.
constexpr float kSecondsAfterReplay = 120.0f;

}  // namespace

std::vector<HeadlessSession::TimedSwipe> ReplaySwipes(const Replay& replay,
                                                      RuntimeSettings settings) {
    // The settings are a by-value copy, so the caller's stay unchanged.
    settings.dataDir.clear();
    settings.seed = replay.seed;
    GameRuntime runtime(settings);
    runtime.StartUp();
    HeadlessSession session(runtime, replay.scene, replay.fixedStep);
    if (!session.Loaded()) {
        return {};
    }
    session.NoteSwipesTaken();
    session.PlayReplay(replay);
    // The cast drops any fraction: a step of 0.02 seconds gives 6000 frames.
    session.RunToEnd(static_cast<int64_t>(kSecondsAfterReplay / replay.fixedStep));
    return session.SwipesTaken();
}

}  // namespace scenes
