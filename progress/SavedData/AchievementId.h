#pragma once

#include <cstdint>

namespace Assets::Scripts::SavedData {

// The nine achievements, in the order the saved data lists them.
enum class AchievementId : int32_t {
    CompleteLevel1ForEachGameMode = 0,
    CompleteLevel10ForEachGameMode = 1,
    CompleteLevel20ForEachGameMode = 2,
    Achieve1StarForEachLevelPlayingTheTimerGameMode = 3,
    Achieve1StarForEachLevelPlayingTheMoveCountGameMode = 4,
    Achieve2StarsForEachLevelPlayingTheTimerGameMode = 5,
    Achieve2StarsForEachLevelPlayingTheMoveCountGameMode = 6,
    Achieve3StarsForEachLevelPlayingTheTimerGameMode = 7,
    Achieve3StarsForEachLevelPlayingTheMoveCountGameMode = 8,
};

constexpr int32_t kAchievementIdCount = 9;

constexpr bool IsValid(AchievementId id) {
    return static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < kAchievementIdCount;
}

// The member name, for example "CompleteLevel10ForEachGameMode".
const char* ToString(AchievementId id);

}  // namespace Assets::Scripts::SavedData
