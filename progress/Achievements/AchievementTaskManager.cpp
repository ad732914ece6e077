/*
 * Builds the achievement rules for one won level and runs them in the order they were added. The
 * constructor makes two controllers over the same saved data and lends them to each rule, along
 * with the level and, for the two- and three-star rules, the score. Run must come before the new
 * score is saved, because rules compare against the stored progress.
 */
#include "progress/Achievements/AchievementTaskManager.h"

#include "progress/Achievements/Achieve1StarForEachLevelPlayingGameMode.h"
#include "progress/Achievements/Achieve2StarsForEachLevelPlayingGameMode.h"
#include "progress/Achievements/Achieve3StarsForEachLevelPlayingGameMode.h"
#include "progress/Achievements/CompleteSpecificLevelForEachGameModeTask.h"
#include "progress/SavedData/AchievementsModelController.h"
#include "progress/SavedData/GameModesModelController.h"

namespace Assets::Scripts::Achievements {

using SavedData::AchievementId;
using SavedData::LevelId;

// The rules keep a reference to levelSceneData, so it must outlive this object.
AchievementTaskManager::AchievementTaskManager(
    const LevelCompleteTasks::LevelPlayed& levelSceneData,
    SavedData::SavedDataScriptableObject& savedData,
    const LevelCompleteTasks::LevelScore& scoreObserverManager)
    : gameModesModelController_(std::make_unique<SavedData::GameModesModelController>(savedData)),
      achievementsModelController_(
          std::make_unique<SavedData::AchievementsModelController>(savedData)) {
    // These refer to the heap objects owned by the members, which the rules borrow. tasks_ is
    // declared last, so the rules are destroyed before the controllers.
    auto& modes = *gameModesModelController_;
    auto& achievements = *achievementsModelController_;
    const auto levelInEachMode = [&](LevelId timer, LevelId moveCount, AchievementId id) {
        tasks_.push_back(std::make_unique<CompleteSpecificLevelForEachGameModeTask>(
            levelSceneData, modes, achievements, std::vector<LevelId>{timer, moveCount}, id));
    };
    // Each pair names the same level number in both modes and shares one achievement.
    levelInEachMode(LevelId::TimerLevel1, LevelId::MoveCountLevel1,
                    AchievementId::CompleteLevel1ForEachGameMode);
    levelInEachMode(LevelId::TimerLevel10, LevelId::MoveCountLevel10,
                    AchievementId::CompleteLevel10ForEachGameMode);
    levelInEachMode(LevelId::TimerLevel20, LevelId::MoveCountLevel20,
                    AchievementId::CompleteLevel20ForEachGameMode);
    tasks_.push_back(std::make_unique<Achieve1StarForEachLevelPlayingGameMode>(
        levelSceneData, modes, achievements));
    tasks_.push_back(std::make_unique<Achieve2StarsForEachLevelPlayingGameMode>(
        levelSceneData, modes, achievements, scoreObserverManager));
    tasks_.push_back(std::make_unique<Achieve3StarsForEachLevelPlayingGameMode>(
        levelSceneData, modes, achievements, scoreObserverManager));
}

// Defined here because unique_ptr needs the complete controller types to delete them, and the
// header only forward declares them.
AchievementTaskManager::~AchievementTaskManager() = default;

void AchievementTaskManager::Run() {
    for (auto& task : tasks_) {
        task->Run();
    }
}

}  // namespace Assets::Scripts::Achievements
