/*
 * Turns a finished level into one analytics event. Both Record methods first ask MayReport and
 * drop the event if it says no; otherwise they send the level index with the named parameters.
 */
#include "app/Analytics/AnalyticsManager.h"

#include "engine/analytics/AnalyticsService.h"

namespace Assets::Scripts::Analytics {
namespace {

constexpr const char* kGameModeKey = "GameMode";
constexpr const char* kStarRatingKey = "StarRating";

// The event index is one above the id's numeric value: an id of 0 is reported as 1.
int32_t LevelIndex(SavedData::LevelId levelId) {
    return static_cast<int32_t>(levelId) + 1;
}

}  // namespace

// Asked anew for each event and not stored, so a changed opt-out counts from the next event on.
bool AnalyticsManager::MayReport() const {
    return !service_.IsAuthoringEnvironment() && !service_.IsOptedOut();
}

void AnalyticsManager::RecordLevelComplete(SavedData::LevelId levelId,
                                           GameModes::GameMode selectedGameMode,
                                           ScoreObserver::StarRatingEnum starRatingAchieved) {
    if (!MayReport()) {
        return;
    }
    service_.LevelComplete(LevelIndex(levelId),
                           {{kGameModeKey, GameModes::ToString(selectedGameMode)},
                            {kStarRatingKey, ScoreObserver::ToString(starRatingAchieved)}});
}

void AnalyticsManager::RecordLevelFailed(SavedData::LevelId levelId,
                                         GameModes::GameMode selectedGameMode) {
    if (!MayReport()) {
        return;
    }
    service_.LevelFailed(LevelIndex(levelId),
                         {{kGameModeKey, GameModes::ToString(selectedGameMode)}});
}

}  // namespace Assets::Scripts::Analytics
