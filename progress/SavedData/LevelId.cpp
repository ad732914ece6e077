/*
 * Builds a level's name from its number instead of a table: 6 gives "TimerLevel7", 40 gives
 * "MoveCountLevel1" and 65 gives "Unknown".
 */
#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::SavedData {

std::string ToString(LevelId id) {
    const int32_t value = static_cast<int32_t>(id);
    if (value >= 0 && value < kTimerLevelCount) {
        return "TimerLevel" + std::to_string(value + 1);
    }
    if (value >= kTimerLevelCount && value < kLevelIdCount) {
        return "MoveCountLevel" + std::to_string(value - kTimerLevelCount + 1);
    }
    return "Unknown";
}

}  // namespace Assets::Scripts::SavedData
