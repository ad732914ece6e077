#pragma once

#include "progress/Data/GameMode.h"
#include "progress/Data/StarRatingEnum.h"
#include "progress/SavedData/LevelId.h"

namespace engine {
class AnalyticsService;
}  // namespace engine

namespace Assets::Scripts::Analytics {

// Reports a level won or lost to the analytics service with the level index
// (LevelId + 1, unique across modes) and the mode and star rating by name.
// Nothing is reported from inside a development tool or after the player
// opted out. Cheap to make; each user creates its own.
class AnalyticsManager {
public:
    explicit AnalyticsManager(engine::AnalyticsService& service) : service_(service) {}

    void RecordLevelComplete(SavedData::LevelId levelId, GameModes::GameMode selectedGameMode,
                             ScoreObserver::StarRatingEnum starRatingAchieved);
    void RecordLevelFailed(SavedData::LevelId levelId, GameModes::GameMode selectedGameMode);

private:
    bool MayReport() const;

    engine::AnalyticsService& service_;
};

}  // namespace Assets::Scripts::Analytics
