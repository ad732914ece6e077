/*
 * Compares the game time passed since a stored start with the wanted length.
 */
#include "level/WaitForSeconds/CustomWaitForSeconds.h"

#include "engine/core/Time.h"

namespace Assets::Scripts::WaitForSeconds {

CustomWaitForSeconds::CustomWaitForSeconds(const engine::Time& time)
    : time_(time), startTime_(time.GameTime()) {}

void CustomWaitForSeconds::SetSeconds(float seconds) {
    seconds_ = seconds;
    startTime_ = time_.GameTime();
}

bool CustomWaitForSeconds::KeepWaiting() {
    if (time_.GameTime() - startTime_ < seconds_) {
        return true;
    }
    // Restarts from now, not from the due time: a 2 s wait noticed at 2.1 s next ends at 4.1 s.
    startTime_ = time_.GameTime();
    return false;
}

}  // namespace Assets::Scripts::WaitForSeconds
