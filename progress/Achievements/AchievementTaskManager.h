#pragma once

#include <memory>
#include <vector>

#include "progress/LevelCompleteTasks/ITask.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/LevelCompleteTasks/LevelScore.h"

namespace Assets::Scripts::SavedData {
class AchievementsModelController;
class GameModesModelController;
class SavedDataScriptableObject;
}  // namespace Assets::Scripts::SavedData

namespace Assets::Scripts::Achievements {

// Advances the achievements a win earns, by six small rules run in order.
// They look at the won level's progress as it was before this win.
class AchievementTaskManager : public LevelCompleteTasks::ITask {
public:
    AchievementTaskManager(const LevelCompleteTasks::LevelPlayed& levelSceneData,
                           SavedData::SavedDataScriptableObject& savedData,
                           const LevelCompleteTasks::LevelScore& scoreObserverManager);
    ~AchievementTaskManager() override;

    void Run() override;

private:
    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController_;
    std::unique_ptr<SavedData::AchievementsModelController> achievementsModelController_;
    std::vector<std::unique_ptr<LevelCompleteTasks::ITask>> tasks_;
};

}  // namespace Assets::Scripts::Achievements
