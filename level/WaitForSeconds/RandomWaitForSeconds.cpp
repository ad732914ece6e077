/*
 * Compares the game time since the last draw with a randomly drawn length, and draws again on
 * completion.
 */
#include "level/WaitForSeconds/RandomWaitForSeconds.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Assets::Scripts::WaitForSeconds {

RandomWaitForSeconds::RandomWaitForSeconds(float min, float max, const engine::Time& time,
                                           engine::Random& random)
    : min_(min), max_(max), time_(time), random_(random) {
    ResetSeconds();
}

void RandomWaitForSeconds::ResetSeconds() {
    seconds_ = random_.Range(min_, max_);
    startTime_ = time_.GameTime();
}

bool RandomWaitForSeconds::KeepWaiting() {
    if (time_.GameTime() - startTime_ < seconds_) {
        return true;
    }
    // Redrawn before returning, so once a wait has ended Seconds() already gives the length of the
    // next one.
    ResetSeconds();
    return false;
}

}  // namespace Assets::Scripts::WaitForSeconds
