/*
 * Builds the achievement list of a new player, pairing each id with the progress it needs; every
 * entry starts at 0.
 */
#include "progress/SavedData/AchievementsModel.h"

#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::SavedData {

// The first three targets are 2, one step for each of the two game modes. The star targets follow
// the level counts, so adding levels to a mode raises them too.
AchievementsModel::AchievementsModel()
    : AchievementModels{
          {AchievementId::CompleteLevel1ForEachGameMode, 2},
          {AchievementId::CompleteLevel10ForEachGameMode, 2},
          {AchievementId::CompleteLevel20ForEachGameMode, 2},
          {AchievementId::Achieve1StarForEachLevelPlayingTheTimerGameMode, kTimerLevelCount},
          {AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode,
           kMoveCountLevelCount},
          {AchievementId::Achieve2StarsForEachLevelPlayingTheTimerGameMode, kTimerLevelCount},
          {AchievementId::Achieve2StarsForEachLevelPlayingTheMoveCountGameMode,
           kMoveCountLevelCount},
          {AchievementId::Achieve3StarsForEachLevelPlayingTheTimerGameMode, kTimerLevelCount},
          {AchievementId::Achieve3StarsForEachLevelPlayingTheMoveCountGameMode,
           kMoveCountLevelCount},
      } {}

}  // namespace Assets::Scripts::SavedData
