/*
 * Maps each achievement id to its member name as a string literal, which callers need not free.
 * AchievementsModelController uses these names in its error text.
 */
#include "progress/SavedData/AchievementId.h"

namespace Assets::Scripts::SavedData {

const char* ToString(AchievementId id) {
    // There is no default case, so compilers that check enum switches can warn when a new
    // achievement has no name here.
    switch (id) {
        case AchievementId::CompleteLevel1ForEachGameMode:
            return "CompleteLevel1ForEachGameMode";
        case AchievementId::CompleteLevel10ForEachGameMode:
            return "CompleteLevel10ForEachGameMode";
        case AchievementId::CompleteLevel20ForEachGameMode:
            return "CompleteLevel20ForEachGameMode";
        case AchievementId::Achieve1StarForEachLevelPlayingTheTimerGameMode:
            return "Achieve1StarForEachLevelPlayingTheTimerGameMode";
        case AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode:
            return "Achieve1StarForEachLevelPlayingTheMoveCountGameMode";
        case AchievementId::Achieve2StarsForEachLevelPlayingTheTimerGameMode:
            return "Achieve2StarsForEachLevelPlayingTheTimerGameMode";
        case AchievementId::Achieve2StarsForEachLevelPlayingTheMoveCountGameMode:
            return "Achieve2StarsForEachLevelPlayingTheMoveCountGameMode";
        case AchievementId::Achieve3StarsForEachLevelPlayingTheTimerGameMode:
            return "Achieve3StarsForEachLevelPlayingTheTimerGameMode";
        case AchievementId::Achieve3StarsForEachLevelPlayingTheMoveCountGameMode:
            return "Achieve3StarsForEachLevelPlayingTheMoveCountGameMode";
    }
    // Reached only by a value outside the enumeration, such as 9 cast to AchievementId; IsValid
    // rejects the same values.
    return "Unknown";
}

}  // namespace Assets::Scripts::SavedData
