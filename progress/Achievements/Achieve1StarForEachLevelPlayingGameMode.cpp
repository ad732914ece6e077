#include "progress/Achievements/Achieve1StarForEachLevelPlayingGameMode.h"

#include "level/GameState/LevelSceneData.h"
#include "progress/SavedData/AchievementsModelController.h"

namespace Assets::Scripts::Achievements {

void Achieve1StarForEachLevelPlayingGameMode::Run() {
    const auto before = ProgressBefore();
    if (!before || *before != SavedData::LevelProgress::ZeroStars) {
        return;
    }
    achievementsModelController.IncrementProgress(
        levelSceneData.SelectedGameMode() == GameModes::GameMode::MoveCount
            ? SavedData::AchievementId::Achieve1StarForEachLevelPlayingTheMoveCountGameMode
            : SavedData::AchievementId::Achieve1StarForEachLevelPlayingTheTimerGameMode);
}

}  // namespace Assets::Scripts::Achievements
