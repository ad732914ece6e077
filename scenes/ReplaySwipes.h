#pragma once

#include <vector>

#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"
#include "scenes/Replay.h"

namespace scenes {

// The swipes a replay of a level makes the shopper take, with their times:
// learnt by playing the replay once at its own step, headless, keeping
// nothing on disk (a level plays the same whatever the progress). Played
// back with HeadlessSession::PlaySwipes at another step, they are the same
// play at another frame rate. Empty when the level cannot be built.
std::vector<HeadlessSession::TimedSwipe> ReplaySwipes(const Replay& replay,
                                                      RuntimeSettings settings);

}  // namespace scenes
